/*
 * Slides a panel of lamp shade icons in and out, and swaps a dragged icon for its full-size shade.
 * An icon and its shade share one index, so the held index of the drag helper leads to both. The
 * panel must be open before a pick, and a pick must come before a drag. A drag ends either on the
 * lamp or in putBack.
 */
#include "Classes/rooms/room3/ShadePanel.h"

#include "Classes/frame/GlobalGameState.h"
#include "engine/audio/Audio.h"

#include <fmt/core.h>

namespace wobbly {
namespace {

constexpr float closedX = -250;
constexpr float openX = 135;
constexpr float iconHeights[] = {669, 533, 401, 271, 140};
constexpr Rect socket = gridRect(567, 366, 568, 367);
constexpr GridPoint onLamp{561, 527};

} // namespace

void ShadePanel::set_panel(Node& scene) {
    panel_ = addProp(scene, {"phase14_panel.png", {closedX, 400}});
    for (const float y : iconHeights) {
        const std::size_t number = icons_.size() + 1;
        const std::string icon = fmt::format("phase14_lamp{}.png", number);
        icons_.push_back(addProp(scene, {icon, {closedX, y}, 0, evenScale}));

        Sprite* shade = addProp(scene, {fmt::format("phase14_big_lamp0{}.png", number), {}, 0, evenScale});
        park(*shade);
        // The pick area is where the icon will stand once the panel is open, at x 135, not at x
        // -250 where it is built.
        shades_.add({.node = shade, .target = socket, .pickArea = boxOf({icon, {openX, y}, 0, evenScale})});
    }
}

void ShadePanel::open() const {
    slideTo(openX);
}

void ShadePanel::slideTo(float x) const {
    const auto slide = [x](Node& part) { part.runAlone(swoopTo(slideSeconds, {gridX(x), part.position().y})); };
    slide(*panel_);
    for (Sprite* icon : icons_)
        slide(*icon);
}

bool ShadePanel::pick(Vec2 point) {
    if (!shades_.pick(point))
        return false;
    playEffect("lamp selection.mp3");
    // Held indexes start at 0 and the stored number at 1, so the third icon gives 3.
    game.bulb_check = shades_.held().value_or(0) + 1;
    return true;
}

bool ShadePanel::dragTo(Vec2 point) {
    const std::optional<int> held = shades_.held();
    if (!held)
        return false;
    // The icon goes at the first move, not at the pick. A mere tap therefore changes nothing that
    // putBack has to mend.
    icons_[*held]->setVisible(false);
    if (!shades_.dragTo(point))
        return false;
    shades_.piece(*held).node->setPosition(onLamp);
    shades_.use();
    slideTo(closedX);
    return true;
}

void ShadePanel::putBack() {
    if (const std::optional<int> held = shades_.held()) {
        icons_[*held]->setVisible(true);
        park(*shades_.piece(*held).node);
        shades_.drop();
    }
}

void ShadePanel::raiseShadesTo(int z) {
    for (int number = 0; number < std::ssize(icons_); ++number)
        shades_.piece(number).node->setZOrder(z);
}

} // namespace wobbly
