/*
 * Fills a scrolling strip with an eraser and six paint tubes and reports the paint of the chosen
 * one. Each choice first closes the tubes and puts them back in line, then opens the chosen one
 * and pushes it out. The strip's slot numbers link a choice to its row in the tube table.
 */
#include "Classes/rooms/room1/PaintTubes.h"

#include "engine/audio/Audio.h"

namespace wobbly {
namespace {

constexpr ScrollChoicePanel::Setup strip{
    .panelPicture = "view_7_panel.png",
    .choicePictures = "view_7_panel_object{}.png",
    .firstOnTop = true,
};

constexpr int eraser = 1;
// Choice 5 is thus row 3 of the table, the pink tube.
constexpr int firstTube = 2;

struct Tube {
    std::string_view closed;
    std::string_view open;
    Color paint;
};

// The order of the rows is the order of the slots, and the colour is what the caller receives,
// whatever the picture is called: the purple tube gives blue.
constexpr Tube tubes[] = {
    {"view_7_blue01.png", "view_7_blue001.png", {91, 202, 180}},
    {"view_7_brown01.png", "view_7_brown001.png", {102, 51, 0}},
    {"view_7_green01.png", "view_7_green001.png", colors::green},
    {"view_7_pink01.png", "view_7_pink001.png", {235, 64, 254}},
    {"view_7_purple01.png", "view_7_purple001.png", colors::blue},
    {"view_7_red01.png", "view_7_red001.png", colors::red},
};

// Within a slot.
constexpr Vec2 atRest{40, 10};
constexpr Vec2 setAside{40, gridY(20)};

} // namespace

PaintTubes::PaintTubes(Node& scene, OnChoice onChoice)
    : onChoice_(std::move(onChoice)),
      strip_(scene.add(make<ScrollChoicePanel>(strip, [this](int choice) { choose(choice); }),
                       ScrollChoicePanel::layerZ)) {
    strip_->scrollautomatic();
    strip_->slot(eraser).setX(gridX(130));
    set_panel_object();
}

void PaintTubes::set_panel_object() {
    for (int choice = firstTube; const Tube& tube : tubes)
        tubes_.push_back(strip_->addToSlot(choice++, tube.closed));
    object_pos(atRest);
}

void PaintTubes::choose(int choice) const {
    playEffect("tube open.mp3");
    object_sprite_change();
    // The eraser shifts the whole row of tubes instead of opening one.
    object_pos(choice == eraser ? setAside : atRest);
    if (choice == eraser)
        return onChoice_(std::nullopt);

    const int chosen = choice - firstTube;
    tubes_[chosen]->setPicture(tubes[chosen].open);
    // A relative move, which relies on the reset above: without it, choosing the same tube again
    // would push it out further.
    tubes_[chosen]->run(moveBy(0.01, grid(35, 0)));
    onChoice_(tubes[chosen].paint);
}

void PaintTubes::object_pos(Vec2 place) const {
    for (MenuItem* tube : tubes_) {
        // A move still under way would otherwise carry the tube off the place set next.
        tube->stopActions();
        tube->setPosition(place);
    }
}

void PaintTubes::object_sprite_change() const {
    for (std::size_t i = 0; i < tubes_.size(); ++i)
        tubes_[i]->setPicture(tubes[i].closed);
}

} // namespace wobbly
