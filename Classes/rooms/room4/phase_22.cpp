/*
 * Has twelve slots covered with tiles from a scrolling panel and the finished floor polished.
 * Choosing a design makes a loose tile, the next touch takes it up, dragging it clear of the panel
 * slides the panel out, and a release over a slot lays it and brings the panel back. `laid_`
 * collects the covered slots. When it is full the machine comes in, and rubbing the dust off ends
 * the task.
 */
#include "Classes/rooms/room4/phase_22.h"

#include "Classes/frame/RewardBurst.h"
#include "Classes/rooms/common/ScrollChoicePanel.h"
#include "engine/core/Log.h"

#include <utility>

namespace wobbly {
namespace {

constexpr Sentence askForPolish = "Time to polise the tile.mp3";
constexpr Sentence admiration = "Wow the new floring is so good.mp3";

constexpr std::pair<int, Sentence> designRemarks[] = {{2, "Need to fix it.mp3"}, {5, "Oow thay are so colorfull.mp3"}};

constexpr ScrollChoicePanel::Setup strip{.x = 0,
                                         .contentHeight = 1310,
                                         .panelPicture = "view_22_panel01.png",
                                         .panelAt = {0, -500},
                                         .choicePictures = "view_22_panel_tiles_{}.png",
                                         .choices = 9,
                                         .lowestSlot = {100, 160},
                                         .spacing = 135,
                                         .slideFromY = -1000};
constexpr float clearOfPanel = gridX(200);

struct Slot {
    /// The lower-left corner of the small square that a tile must touch.
    GridPoint test;
    GridPoint place;
};

constexpr Slot slots[phase_22::slotCount] = {
    {{317, 591}, {319, 591}}, {{504, 591}, {504, 591}}, {{688, 591}, {688, 591}}, {{869, 591}, {869, 591}},
    {{317, 406}, {317, 406}}, {{502, 405}, {502, 405}}, {{687, 405}, {687, 405}}, {{869, 405}, {869, 405}},
    {{314, 225}, {317, 225}}, {{502, 224}, {502, 224}}, {{688, 224}, {688, 224}}, {{868, 224}, {868, 224}},
};

// When a tile touches several test squares, the lowest index wins. Slot 0 is tested from (317,
// 591) to (327, 601) and slot 1 from (504, 591), so a tile over both goes to slot 0. Whether a
// slot is already covered plays no part.
std::optional<std::size_t> firstSlotUnder(const Rect& tile) {
    for (std::size_t slot = 0; slot < std::size(slots); ++slot) {
        if (tile.intersects(Rect::between(slots[slot].test, slots[slot].test + grid(10, 10))))
            return slot;
    }
    return std::nullopt;
}

constexpr CharacterWalkIn::Plan onNewFloor{{
    {{{{200, 100}}, {{450, 100}}, {{300, 0}}}},
    {{{{200, 100}}, {{450, 100}}, {{300, 0}, 0.8f}}},
    {{{{200, 100}, 0.8f}, {{450, 100}, 0.8f}, {{300, 0}, 0.7f}}},
    {{{{200, 100}}, {{450, 100}}, {{300, 0}}}},
}};

constexpr int tileZ = 20;
constexpr int familyZ = 21;
constexpr int polishZ = 25;
constexpr int starsZ = 100;
constexpr float machineWaitingX = 1500;

} // namespace

phase_22::phase_22()
    : TaskSceneFrame({.task = Task::floor,
                      .background = "view_22_bg.png",
                      .firstSentence = "You can choose your favraite tile.mp3",
                      .firstSentenceDelay = 1,
                      .overlayZ = 500000,
                      .exit = {.disablesBackButton = false, .tellsHost = false}}) {}

void phase_22::buildProps() {
    logDebug("View22...");
    panel_ =
        add(make<ScrollChoicePanel>(strip, [this](int design) { mainpanelmove(design); }), ScrollChoicePanel::layerZ);
    panel_->scrollautomatic();
    setScale(0);
    run(scaleTo(0.5, 1));

    dust_ = Dust(*this, {"view_22_dust.png", gridCentre, polishZ}, "alpha_dust==");
    machine_ = addProp(*this, {"view_22_machine.png", {machineWaitingX, 384}, polishZ, gridScale, {0.5, 0.9}});
    logDebug("View22...1");
}

void phase_22::buildCast() {
    family_ = CharacterWalkIn(*this, familyZ);
    watchFinger(family_);
}

void phase_22::mainpanelmove(int design) {
    // A second finger can still reach the panel as it slides out.
    if (panelOut_)
        return;
    // A tile that was chosen but not laid is replaced, so there is at most one loose tile. Laid
    // tiles are not affected, because `dropTile` has emptied `tile_`.
    if (tile_)
        tile_->removeFromParent();
    design_ = design;
    tile_ = addProp(*this, {fmt::format("view_22_panel_tiles_use_{}.png", design), {}, tileZ});
    park(*tile_);
}

// Undoes what a drag did to the panel. `dragTile` hid the button of the design in use, so all are
// shown again and the same design can be chosen for another slot. Clearing `panelOut_` lets
// choices count again.
void phase_22::scroll_in() {
    for (int design = 1; design <= strip.choices; ++design)
        panel_->button(design).setVisible(true);
    panel_->runAlone(swoopTo(0.5, {}));
    panelOut_ = false;
}

// Called for every move of a dragged tile, but only the first call after the panel was in starts
// the slide.
void phase_22::scroll_out() {
    if (!std::exchange(panelOut_, true))
        panel_->runAlone(swoopTo(0.5, grid(-250, 0)));
}

// The machine is asked first, but until it is offered it waits at x 1500, away from the slots.
// After the last tile is laid `tile_` is null, so only the machine can be taken.
void phase_22::touchBegan(const Touch& touch) {
    if (machine_->contains(touch.location)) {
        playClick();
        dragged_ = Dragged::machine;
    } else if (tile_) {
        takeTile();
    }
}

void phase_22::touchMoved(const Touch& touch) {
    if (dragged_ == Dragged::machine)
        polishAt(touch.location);
    else if (dragged_ == Dragged::tile)
        dragTile(touch.location);
}

void phase_22::touchEnded(const Touch&) {
    hum_.stop();
    if (std::exchange(dragged_, Dragged::nothing) == Dragged::tile)
        dropTile();
}

void phase_22::takeTile() {
    playClick();
    dragged_ = Dragged::tile;
    // The remark belongs to the pick-up and not to the choice, so a tile that missed the slots
    // says it again when it is taken up once more.
    for (const auto& [design, remark] : designRemarks) {
        if (design == design_)
            cue(remark, 0.5);
    }
}

// Up to `clearOfPanel` the tile does not follow the finger and the panel stays. Beyond it the tile
// appears under the finger and its button is hidden.
void phase_22::dragTile(Vec2 point) {
    if (point.x <= clearOfPanel)
        return;
    tile_->setPosition(point);
    panel_->button(design_).setVisible(false);
    scroll_out();
}

void phase_22::dropTile() {
    const std::optional<std::size_t> slot = firstSlotUnder(tile_->box());
    // A miss keeps the tile loose and the panel out, and the next touch takes the tile up again.
    if (!slot)
        return;
    playEffect("tiles fix.mp3");
    // Emptying `tile_` hands the sprite over to the floor; otherwise the next choice would remove
    // it.
    std::exchange(tile_, nullptr)->setPosition(slots[*slot].place);
    // A bit that is already set stays set, so a second tile on the same slot does not bring the
    // polishing nearer.
    laid_.set(*slot);
    if (laid_.all())
        offerMachine();
    else
        scroll_in();
}

void phase_22::offerMachine() {
    RewardBurst::finished(*this, gridCentre, starsZ);
    cue(askForPolish, 0.5);
    dust_.settle(0.5);
    machine_->run(swoopTo(0.5, gridCentre));
    logDebug("Done");
}

// The hum starts when the machine first meets the dust and then lasts until the release, even if
// the machine moves off the dust in between.
void phase_22::polishAt(Vec2 point) {
    carry(*machine_, point);
    if (!machine_->meets(dust_.sprite()))
        return;
    hum_.start();
    if (dust_.rub())
        finish();
}

void phase_22::finish() {
    endTouches();
    finishTask();
    RewardBurst::finished(*this, gridCentre, starsZ);
    cue(admiration, 0.2);
    family_.char_in(onNewFloor);
    // The finger is still down when the last rub succeeds, so the hum is stopped here and not left
    // to `touchEnded`.
    hum_.stop();
    machine_->run(swoopTo(0.5, {gridX(machineWaitingX), machine_->position().y}));
    after(0.5, [this] { door_main(); });
}

} // namespace wobbly
