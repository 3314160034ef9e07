/*
 * Runs two passes of feeding tools to machines, driven by touches on one side and a repeated check
 * on the other. A touch opens the tool's own machine, a drag asks `judge` whether a machine gets
 * it, and `swallow` either marks the tool used or starts a timed chain that ends with the tool
 * spat out. `check_streap_main` watches the used count and starts the second pass or the high
 * five. `lockTouches` covers the timed moves, so that no touch meets a tool half way.
 */
#include "Classes/rooms/room5/phase_25.h"

#include "Classes/frame/RewardBurst.h"
#include "Classes/rooms/common/HighFiveEnding.h"
#include "Classes/rooms/room5/ConveyorBelt.h"
#include "Classes/rooms/room5/Machine.h"

namespace wobbly {
namespace {

constexpr int beltZ = 10;
// Riding tools share the belt's layer, 10, and so pass behind the track house at 15. A carried
// one, at 20, is in front of both.
constexpr int trackHouseZ = 15;
constexpr int carriedZ = 20;
constexpr int starsZ = 50;
constexpr int toolCount = std::ssize(beltTools);

constexpr Prop scenery[] = {
    {"view25_update_bg-02.png", gridCentre},
    {"view_25_object_wood.png", {45, 253}},
    {"view_25_object_wood.png", {259, 253}},
    {"view_25_object_wood.png", {461, 253}},
    {"view_25_object_wood.png", {674, 270}},
    {"view_25_object_wood.png", {903, 270}},
    {"view_25_object-01.png", {507, 311}},
    {"view_25_object-04.png", {507, 311}},
    {"view_25_track_house_obj-01.png", {1018, 391}, trackHouseZ},
    {"view_25_track_house_obj-02.png", {979, 479}, trackHouseZ},
};

constexpr std::array machineSounds{"tool kit 1.mp3", "tool kit 2.mp3", "tool kit 3.mp3", "tool kit 4.mp3"};

bool closeTo(Vec2 point, Vec2 goal) {
    // The reach is a square, not a circle: a point 9 off on both axes counts, though it is nearly
    // 13 away.
    constexpr Vec2 reach{10, 10};
    return Rect::between(goal - reach, goal + reach).contains(point);
}

} // namespace

phase_25::phase_25()
    : TaskSceneFrame({.task = Task::machines,
                      .background = "view25_update_bg-01.png",
                      .firstSentence = "hear are the things to be plased in side.mp3",
                      .firstSentenceDelay = 1,
                      .overlayZ = 500000,
                      .exit = {.disablesBackButton = false}}),
      tools_({.heldZ = carriedZ, .returnSeconds = 0.5, .returnEase = Ease::backInOut}) {}

void phase_25::buildProps() {
    set_object();
    machines_ = Machine::set_charter(*this);
    belt_->start(0.2);
    move_object();
    schedule(&phase_25::check_streap_main);
}

void phase_25::buildCast() {
    handyman_ = HighFiveEnding::set_charcter(*this, HighFiveEnding::livelyBlinking);
}

void phase_25::willLeave() {
    belt_->stop();
}

void phase_25::set_object() {
    addProps(*this, scenery);
    belt_ = add(make<ConveyorBelt>(), beltZ);
    for (const BeltTool& tool : beltTools)
        tools_.add({.node = addProp(*this, {tool.picture, tool.start}), .home = tool.stop});
}

void phase_25::move_object() {
    constexpr double seconds = ConveyorBelt::rideSeconds;
    for (int tool = 0; tool < toolCount; ++tool) {
        // The same four sprites serve both passes, so this undoes the last one: the used mark
        // goes, and a tool that `swallow` shrank to nothing starts again at half size.
        tools_.piece(tool).used = false;
        Node& rider = sprite(tool);
        rider.setPosition(beltTools[tool].start);
        rider.setScale(gridScale / 2);
        rider.setZOrder(beltZ);
        rider.runAlone(together(moveTo(seconds, beltTools[tool].stop), scaleTo(seconds, gridScale)));
    }
    lockTouches(seconds);
}

void phase_25::set_main_tool() {
    pass_ = Pass::second;
    cue("Yea you are so smart.mp3", 1);
    belt_->start(0.05);
    // This clears the used marks at once; otherwise the next check would find all four still used
    // and end the task.
    move_object();
}

void phase_25::check_streap_main() {
    // The first tool stands for all, as they ride for equally long.
    if (closeTo(sprite(0).position(), beltTools.front().stop))
        belt_->stop();
    if (tools_.usedCount() < toolCount)
        return;
    if (pass_ == Pass::first)
        set_main_tool();
    else
        offerHighFive();
}

void phase_25::offerHighFive() {
    // The used count stays full from here on, so a check left running would offer the high five
    // again and again.
    unschedule(&phase_25::check_streap_main);
    handyman_->rise();
    RewardBurst::finished(*this, gridCentre, starsZ);
    cue(HighFiveEnding::invitation, 1);
}

void phase_25::touchBegan(const Touch& touch) {
    if (handyman_->tap(touch.location)) {
        finishTask();
        leaveUnderCover(2.5);
    } else {
        pickTool(touch.location);
    }
}

void phase_25::pickTool(Vec2 point) {
    const std::vector<int> candidates = tools_.piecesAt(point);
    if (tools_.held() || candidates.empty())
        return;
    const int tool = candidates.front();
    playClick();
    ownMachine(tool).open();
    // A quick finger may catch it in the last frame of its growing.
    sprite(tool).setScale(gridScale);
    tools_.hold(tool);
}

void phase_25::touchMoved(const Touch& touch) {
    const std::optional<int> tool = tools_.held();
    if (!tool)
        return;
    tools_.dragTo(touch.location);
    if (const std::optional<Feed> feed = judge(beltTools[*tool], sprite(*tool).box()))
        swallow(*tool, *feed);
}

void phase_25::touchEnded(const Touch&) {
    const std::optional<int> tool = tools_.held();
    // After `swallow` nothing is held, so lifting the finger neither sends the tool back nor shuts
    // a machine early.
    if (!tool)
        return;
    tools_.sendBack();
    ownMachine(*tool).close(0);
    lockTouches(0.5);
}

void phase_25::swallow(int tool, const Feed& feed) {
    sprite(tool).runAlone(together(moveTo(0.5, mouthPoint(feed.machine)), scaleTo(0.5, 0)));
    scheduleOnce(&phase_25::machine_sound, 0.5);
    cue(feed.comment, 0.5);
    if (feed.machine == beltTools[tool].ownMachine()) {
        machine(feed.machine).close(0.5);
        tools_.use();
        lockTouches(1);
    } else {
        machine(feed.machine).open();
        mistake_ = {tool, feed.machine};
        // Counted from the feeding, the tool is inside at 0.5 seconds, the machine shudders at 1,
        // the tool comes out at 2 and has its full size at 3, when the lock ends. `mistake_` is
        // read at 1 and 2, and the lock keeps another feed from overwriting it.
        scheduleOnce(&phase_25::animation_effets, 1);
        tools_.drop();
        lockTouches(3);
    }
}

void phase_25::machine_sound() {
    playEffect(machineSounds[dice().below(std::ssize(machineSounds))]);
}

void phase_25::animation_effets() {
    machine(mistake_.machine).shudder();
    scheduleOnce(&phase_25::out_objects, 1);
}

void phase_25::out_objects() {
    const BeltTool& tool = beltTools[mistake_.tool];
    // The blue machine's mouth shuts in no time, so it waits as long as a lid takes.
    machine(tool.ownMachine()).close(tool.ownMachine() == MachineId::blue ? 0.5 : 0);
    machine(mistake_.machine).close(0);
    sprite(mistake_.tool).runAlone(together(moveTo(0.5, tool.stop), scaleTo(1, gridScale)));
}

} // namespace wobbly
