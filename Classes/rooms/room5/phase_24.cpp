/*
 * Runs the tool-kit task as a loop of bringing, dragging and snapping in. `buildProps` parks the
 * tools off stage and has `move_hand` bring the first; `pickTool` lifts a tool, `touchMoved` drags
 * it, and `snapIn` fixes it in its hollow and calls `move_hand` again. `toolsBrought_` ties these
 * together: it is the index of the next tool and the limit of what can be picked up. Once it has
 * reached the end, `move_hand` closes the kit instead, and touches then go to the high five.
 */
#include "Classes/rooms/room5/phase_24.h"

#include "Classes/frame/RewardBurst.h"
#include "Classes/rooms/common/HighFiveEnding.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

#include <array>

namespace wobbly {
namespace {

// Packed tools lie below the loose ones. `closeKit` later lifts the kit to `looseZ`, so that 10
// beats 6 and the closed box covers them.
constexpr int packedZ = 6;
constexpr int looseZ = 10;
constexpr int starsZ = 50;
constexpr GridPoint offStage{1300, 200};
constexpr GridPoint offered{925, 200};

constexpr struct {
    Prop prop;
    GridPoint from;
} arrivals[] = {
    {{"view_24_shadow.png", {226, 583}}, {226, 1000}},           {{"view_24_box-01.png", {268, 638}}, {268, 1100}},
    {{"view_24_box-02.png", {175, 544}}, {175, 1000}},           {{"view_24_box-03.png", {206, 678}}, {206, 1100}},
    {{"view_24_bg_objects_table.png", {955, 573}}, {1300, 573}},
};

constexpr Decoration boxes[] = {
    {"view_24_box-03.png", TapEffect::spinJump, 1},
    {"view_24_box-02.png", TapEffect::nudge, 1},
};

constexpr std::string_view clunk = "tool fix.mp3";
constexpr std::string_view chime = "Partical.mp3";

struct KitTool {
    std::string_view picture;
    GridPoint slot;
    /// What is heard as it snaps in.
    std::array<std::string_view, 3> sounds;
    Sentence praise;
    // `snapIn` locks touches for 0.5 seconds, so a longer time here would let a tool be touched
    // while it still glides.
    double snapSeconds = 0.5;
};

/// In the order in which they are brought.
constexpr KitTool kitTools[] = {
    {"view_24_tool-01.png", {353, 494}, {chime, chime, clunk}, {}, 0.1},
    {"view_24_tool-02.png", {446, 500}, {clunk, chime}, "Thats jenius job.mp3"},
    {"view_24_tool-03.png", {475, 351}, {clunk, chime}},
    {"view_24_tool-04.png", {690, 296}, {clunk, chime}, "Thats the correct order.mp3"},
    {"view_24_tool-05.png", {839, 399}, {chime}},
    {"view_24_tool-06.png", {661, 529}, {clunk, chime}, "Yea you are so smart.mp3"},
    {"view_24_tool-07.png", {645, 398}, {chime, clunk}},
};
constexpr int toolCount = std::ssize(kitTools);
// The slot is a corner of the target, not its middle: the first tool's target runs from 353 to 403
// across and from 494 to 544 upwards.
constexpr Vec2 slotExtent = grid(50, 50);

} // namespace

phase_24::phase_24()
    : TaskSceneFrame({.task = Task::toolKit,
                      .background = "view_24_bg-iphone.png",
                      .firstSentence = "Ooww need to put the things in the correct kit.mp3",
                      .firstSentenceDelay = 1,
                      .overlayZ = 500000,
                      .exit = {.disablesBackButton = false}}),
      tools_({.heldZ = looseZ}) {}

void phase_24::buildProps() {
    for (const auto& [prop, from] : arrivals) {
        Sprite* sprite = addProp(*this, prop);
        // `addProp` has put it at its final place, so it must be moved out before the swoop can
        // bring it back there.
        sprite->setPosition(from);
        sprite->run(swoopTo(1, prop.at));
    }
    boxes_ = DecorTap(*this, boxes);
    addProp(*this, {"view_24_main_table.png", {516, 384}});
    kit_ = addProp(*this, {"view_24_box.png", {606, 425}});
    hand_ = HintHand(*this, {"phase14_hand.png", {1300, 286}, looseZ});
    set_tool();
    move_hand();
    lockTouches(0.5);
}

void phase_24::buildCast() {
    handyman_ = HighFiveEnding::set_charcter(*this, HighFiveEnding::livelyBlinking);
}

void phase_24::set_tool() {
    for (const KitTool& tool : kitTools) {
        tools_.add({.node = addProp(*this, {tool.picture, offStage, looseZ}),
                    .target = Rect::between(tool.slot, tool.slot + slotExtent)});
    }
}

void phase_24::move_hand() {
    if (toolsBrought_ == toolCount) {
        closeKit();
        return;
    }
    playEffect(clunk);
    hand_.slideTo({1032, 186}, HintHand::steady);
    // The count rises as the tool sets out: the first call moves piece 0 and leaves 1, so
    // `pickTool` can find it from then on.
    tools_.piece(toolsBrought_++).node->runAlone(moveTo(0.5, offered));
}

void phase_24::hand_out() {
    hand_.slideTo({1300, 186}, HintHand::steady);
}

void phase_24::touchBegan(const Touch& touch) {
    logDebug("POSX*{:.0f},POSY*{:.0f}", touch.location.x, touch.location.y);
    boxes_.tapFirst(touch.location);
    if (handyman_->offered())
        takeHighFive(touch.location);
    else
        pickTool(touch.location);
}

void phase_24::pickTool(Vec2 point) {
    // Tools still off stage are passed over. A packed one still sounds when tapped but cannot be
    // lifted again.
    for (int tool = 0; tool < toolsBrought_; ++tool) {
        const DragToTarget::Piece& piece = tools_.piece(tool);
        if (!piece.node->contains(point))
            continue;
        playEffect("tool tap.wav");
        if (!piece.used) {
            tools_.hold(tool);
            hand_out();
        }
    }
}

void phase_24::touchMoved(const Touch& touch) {
    if (tools_.dragTo(touch.location))
        snapIn(*tools_.held());
}

void phase_24::touchEnded(const Touch&) {
    tools_.drop();
}

void phase_24::snapIn(int tool) {
    const KitTool& kitTool = kitTools[tool];
    addParticles(*this, "Glodstar.plist", kitTool.slot, looseZ)->setDuration(1);
    for (std::string_view sound : kitTool.sounds) {
        if (!sound.empty())
            playEffect(sound);
    }
    if (!kitTool.praise.empty())
        cue(kitTool.praise, 0.5);

    Node& sprite = *tools_.piece(tool).node;
    sprite.runAlone(moveTo(kitTool.snapSeconds, kitTool.slot));
    sprite.setZOrder(packedZ);
    tools_.use();
    lockTouches(0.5);
    // After the seventh tool the count is already 7, and the kit waits 0.6 seconds, so that the
    // 0.5-second glide is over before the box closes.
    if (toolsBrought_ < toolCount)
        move_hand();
    else
        scheduleOnce(&phase_24::move_hand, 0.6);
}

void phase_24::closeKit() {
    cue(HighFiveEnding::invitation, 2.2);
    kit_->setZOrder(looseZ);
    playEffect(clunk);
    kit_->setPicture("view_24_box-close.png");
    RewardBurst::finished(*this, gridCentre, starsZ);
    handyman_->rise();
}

void phase_24::takeHighFive(Vec2 point) {
    if (!handyman_->tap(point))
        return;
    finishTask();
    leaveUnderCover(2.5);
}

} // namespace wobbly
