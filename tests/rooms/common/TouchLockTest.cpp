/*
 * Plays small timelines of locks against a bare task scene and checks at set moments whether its
 * touches are on. Each case lists events that take, release or outlast locks, together with the
 * expected states. The main test turns those expectations into events too, sorts everything by
 * time and runs it on one scene per case. Locks that must outlive the event that took them are
 * kept in Hands.
 */
#include "tests/support/Player.h"

#include "Classes/rooms/common/TaskSceneFrame.h"

// The rules of a task scene's touch locks, tried on a bare task scene.
namespace wobbly {
namespace {

// Opens up the protected ways of leaving and of ending touches, so that a case can call them from
// outside.
class LockProbe final : public TaskSceneFrame, public SceneMaker<LockProbe> {
public:
    LockProbe()
        : TaskSceneFrame(
              {.task = Task::chair, .background = "View5_bg-ipad.png", .firstSentence = "The Chair is broken.mp3"}) {}

    using TaskSceneFrame::door_main;
    using TaskSceneFrame::endTouches;
    // Usable only after buildProps has run, since the pointer is null until then. Actions run on
    // this separate node, so a case can stop them without touching the scene's own.
    Node& mover() const { return *mover_; }
    int taps = 0;

private:
    void buildProps() override { mover_ = add(make<Node>()); }
    void touchBegan(const Touch&) override { ++taps; }

    Node* mover_ = nullptr;
};

/// The locks that a case holds until it lets them go.
struct Hands {
    std::vector<TouchLock> held;
};

struct Event {
    /// Seconds from the opening of the scene.
    double at;
    std::function<void(LockProbe&, Hands&)> act;
};

struct Case {
    std::string_view name;
    std::vector<Event> events;
    /// When the touches are on, and when off.
    std::vector<std::pair<double, bool>> on;
};

const auto timed = [](double seconds) { return [seconds](LockProbe& scene, Hands&) { scene.lockTouches(seconds); }; };
const auto hold = [](LockProbe& scene, Hands& hands) { hands.held.push_back(scene.holdTouches()); };
// The released lock stays in `held`, so the front remains the same lock and a case can release it
// twice.
const auto releaseFirst = [](LockProbe&, Hands& hands) { hands.held.front().release(); };
const auto releaseLast = [](LockProbe&, Hands& hands) { hands.held.back().release(); };
const auto forAnAction = [](double seconds) {
    return [seconds](LockProbe& scene, Hands&) { scene.mover().run(scene.lockedFor(delay(seconds))); };
};

// In the case of two held locks, the first is released at 0.2 and again at 0.3 seconds. The repeat
// must not count for the second lock, so touches are still off at 0.4 and come on only after the
// last release at 0.5.
const Case cases[] = {
    {"a timed lock ends on time", {{0, timed(0.5)}}, {{0.4, false}, {0.6, true}}},
    {"a held lock holds until released", {{0, hold}, {1, releaseFirst}}, {{0.9, false}, {1.1, true}}},
    {"a held lock outlasts a shorter timed one",
     {{0, hold}, {0, timed(0.3)}, {0.6, releaseFirst}},
     {{0.5, false}, {0.7, true}}},
    {"a timed lock outlasts an earlier release",
     {{0, timed(1)}, {0, hold}, {0.2, releaseFirst}},
     {{0.5, false}, {0.9, false}, {1.1, true}}},
    {"a later shorter timed lock does not cut a longer one short",
     {{0, timed(1)}, {0.3, timed(0.2)}},
     {{0.8, false}, {1.1, true}}},
    {"a later longer timed lock outlasts a shorter one",
     {{0, timed(0.3)}, {0.2, timed(0.5)}},
     {{0.6, false}, {0.8, true}}},
    {"two held locks need both released",
     {{0, hold}, {0, hold}, {0.2, releaseFirst}, {0.3, releaseFirst}, {0.5, releaseLast}},
     {{0.4, false}, {0.6, true}}},
    {"a lock that dies is released",
     {{0, [](LockProbe& scene, Hands&) { [[maybe_unused]] TouchLock lost = scene.holdTouches(); }}},
     {{0.1, true}}},
    {"a lock that another takes the place of is released",
     {{0, hold},
      {0.2, [](LockProbe& scene, Hands& hands) { hands.held.front() = scene.holdTouches(); }},
      {0.5, releaseFirst}},
     {{0.4, false}, {0.6, true}}},
    {"an action's lock ends with the action", {{0, forAnAction(0.5)}}, {{0.4, false}, {0.6, true}}},
    {"a stopped action gives its lock back",
     {{0, forAnAction(5)}, {0.2, [](LockProbe& scene, Hands&) { scene.mover().stopActions(); }}},
     {{0.1, false}, {0.3, true}}},
    {"an action's lock outlasts a shorter timed one",
     {{0, forAnAction(1)}, {0, timed(0.3)}},
     {{0.6, false}, {1.1, true}}},
    {"a timed lock outlasts a shorter action", {{0, timed(1)}, {0, forAnAction(0.3)}}, {{0.6, false}, {1.1, true}}},
    {"ended touches stay off whatever ends",
     {{0, hold},
      {0, timed(0.3)},
      {0, forAnAction(0.3)},
      {0.1, [](LockProbe& scene, Hands&) { scene.endTouches(); }},
      {0.5, releaseFirst}},
     {{0.6, false}, {1.5, false}}},
    {"unscheduling the layer changes no timed lock's end",
     {{0, timed(0.5)}, {0.1, [](LockProbe& scene, Hands&) { scene.unscheduleAll(); }}},
     {{0.4, false}, {0.6, true}}},
    {"leaving ends the touches, whatever lock runs out",
     {{0, timed(0.5)}, {0, hold}, {0.1, [](LockProbe& scene, Hands&) { scene.door_main(); }}, {0.2, releaseFirst}},
     {{0.6, false}, {1.5, false}}},
};

TEST(TouchLock, EachLockEndsOnlyItself) {
    for (const Case& lockCase : cases) {
        SCOPED_TRACE(lockCase.name);
        Player play;
        play.open(&LockProbe::scene);
        auto& scene = dynamic_cast<LockProbe&>(director().runningScene()->layer());
        ASSERT_TRUE(scene.touchEnabled());
        // Declared after the player and so destroyed before it: locks still held at the end of a
        // case are let go while the player exists.
        Hands hands;

        // The cases are constant, so the checks are added to a copy.
        std::vector<Event> timeline = lockCase.events;
        for (const auto& expected : lockCase.on) {
            const double at = expected.first;
            const bool on = expected.second;
            timeline.push_back({at, [at, on](LockProbe& probe, Hands&) {
                                    EXPECT_EQ(probe.touchEnabled(), on) << "at " << at << " s";
                                }});
        }
        // A stable sort keeps events of the same moment in the order written, which matters for
        // cases that take several locks at 0. Checks were appended last and so follow any event at
        // their own time.
        std::ranges::stable_sort(timeline, {}, &Event::at);
        double now = 0;
        for (const Event& event : timeline) {
            // Times count from the opening, so only the difference is waited: events at 0, 0.3 and
            // 0.8 wait 0, 0.3 and 0.5 seconds.
            play.wait(event.at - now);
            now = event.at;
            event.act(scene, hands);
        }
    }
}

TEST(TouchLock, ALockedSceneGetsNoTaps) {
    Player play;
    play.open(&LockProbe::scene);
    auto& scene = dynamic_cast<LockProbe&>(director().runningScene()->layer());
    TouchLock lock = scene.holdTouches();
    scene.lockTouches(0.2);
    // The timed lock of 0.2 seconds has run out by now, which leaves the held one alone to stop
    // the tap.
    play.wait(0.3);
    play.tap({500, 400});
    EXPECT_EQ(scene.taps, 0);
    lock.release();
    play.tap({500, 400});
    EXPECT_EQ(scene.taps, 1);
}

} // namespace
} // namespace wobbly
