/*
 * Runs actions and scheduled callbacks on nodes of a simulated stage and checks where they stand
 * after a given number of frames. A frame lasts a thirty-second of a second, and the first one
 * after an action is run shows its time zero, which is why many waits are one tick longer than the
 * action. Callbacks write their names into a trace; reading the trace also empties it, so each
 * check sees what happened since the last.
 */
#include "tests/engine/Stage.h"

#include <algorithm>

namespace engine {
namespace {

class Actions : public Stage {
protected:
    Sprite& node = *addSprite("red.png", {10, 10});
};

TEST_F(Actions, TheFirstFrameShowsTimeZeroAndTheLastExactlyTheEnd) {
    node.run(together(moveTo(0.3, {33.3, 7.7}), scaleTo(0.3, 0.1f), rotateBy(0.3, 10), fadeOut(0.3)));
    frames();
    EXPECT_EQ(node.position(), Vec2(10, 10));

    // These nine frames reach 9/32 = 0.281 seconds, short of 0.3. The next reaches 0.3125, which
    // ends the actions and drops them in that same frame.
    frames(9);
    EXPECT_EQ(node.actionCount(), 1);
    frames();
    EXPECT_EQ(node.actionCount(), 0);
    // Compared exactly: the last frame sets the given end and not a sum of rounded steps.
    EXPECT_EQ(node.position(), Vec2(33.3, 7.7));
    EXPECT_EQ(node.scale(), Vec2(0.1, 0.1));
    EXPECT_EQ(node.rotation(), 10);
    EXPECT_EQ(node.opacity(), 0);
}

TEST_F(Actions, AnActionReadsItsStartWhenItIsRunAndAStepWhenItBegins) {
    node.run(scaleTo(1, 3));
    node.run(sequence(delay(0.25), rotateBy(0.25, 10)));
    // Comes too late for the scaling, which took its start of 1 when it was run. Half way to 3 it
    // stands at 2.
    node.setScale(100);
    frames();
    // Set before the delay is over, so the turn begins from 50 and ends at 60.
    node.setRotation(50);
    wait(0.5);

    EXPECT_EQ(node.scale(), Vec2(2, 2));
    EXPECT_EQ(node.rotation(), 60);
}

TEST_F(Actions, MovesAndJumpsAddUpAndCarryOnFromWhereTheNodeIsPut) {
    node.run(moveTo(1, {50, 10}));
    node.run(jumpBy(1, {0, 20}, 30, 1));
    frames();
    wait(0.5);
    // Half way the move has added 20 to x. The jump has added half of its 20 and its full height
    // of 30 to y, so 10 + 10 + 30 = 50.
    EXPECT_THAT(node.position(), Near(Vec2{30, 50}));

    // Actions add their change since the last frame, so the remaining 20 is added to the new x and
    // gives 150.
    node.setX(130);
    wait(0.5);
    EXPECT_THAT(node.position(), Near(Vec2{150, 30}));
}

TEST_F(Actions, RotateToTakesTheShortWay) {
    struct Case {
        float from, to, halfWay;
    };
    for (const auto [from, to, halfWay] :
         {Case{350, 10, 0}, {10, 350, 0}, {740, 0, 10}, {0, 180, 90}, {0, -180, -90}}) {
        node.setRotation(from);
        node.run(rotateTo(1, to));
        wait(0.5 + tick);
        // Compared modulo full turns: from 350 to 10 the half way angle may be 360 or 0. At the
        // end the number itself must be the one asked for.
        EXPECT_NEAR(std::remainder(node.rotation() - halfWay, 360), 0, 0.01) << from << " to " << to;
        wait(0.5);
        EXPECT_EQ(node.rotation(), to);
    }
}

TEST_F(Actions, ALongFrameRunsEveryStepThatItPassesOver) {
    node.run(sequence(repeat(sequence(moveBy(0.001, {1, 0}), call(note("step"))), 3), hide(), call(note("end"))));
    // The second frame is 0.031 seconds long and passes over all three steps of 0.001. Each must
    // still move the node and make its call, in order.
    frames(2);

    EXPECT_THAT(traced(), ElementsAre("step", "step", "step", "end"));
    EXPECT_EQ(node.position(), Vec2(13, 10));
    EXPECT_FALSE(node.visible());
}

TEST_F(Actions, RepeatingForeverNeitherDriftsNorLosesTime) {
    node.run(repeatForever(sequence(moveBy(0.07, {3, 0}), moveBy(0.03, {-3, 0}), call(note("lap")))));
    // A lap takes 0.1 seconds, so 1000 fit. Were each lap rounded up to whole frames it would take
    // four, or 0.125 seconds, and only 800 would fit; the time left over has to go to the next
    // step.
    wait(100 + tick);

    EXPECT_EQ(traced().size(), 1000);
    EXPECT_THAT(node.position(), Near(Vec2{10, 10}));
}

TEST_F(Actions, AStepMayStopItsOwnSequenceOrRemoveItsNode) {
    // The call replaces the very sequence that is making it, which must survive that and not go on
    // to its next step.
    node.run(sequence(call([&] { node.runAlone(call(note("instead"))); }), call(note("stopped"))));
    frames(3);
    EXPECT_THAT(traced(), ElementsAre("instead"));

    // The handle turns false when the child is destroyed. After the removal it is the one thing
    // here that may still be asked, as the node itself is gone.
    const Handle<Node> child = addSprite("blue.png", {}, 0, node);
    node.run(sequence(removeSelf(), call(note("removed"))));
    child->run(call(note("removed with its parent")));
    frames(2);
    EXPECT_THAT(traced(), IsEmpty());
    EXPECT_FALSE(child);
}

TEST_F(Actions, EasesKeepTheEndsAndOnlyTheBackOnesOvershoot) {
    struct Case {
        Ease ease;
        float atAQuarter, lowest, highest;
    };
    constexpr Case cases[] = {
        {Ease::backIn, -6.4, -10, 100},       {Ease::backOut, 81.7, 0, 110},         {Ease::backInOut, -10, -10, 110},
        {Ease::bounceOut, 47.3, 0, 100},      {Ease::bounceInOut, 11.7, 0, 100},     {Ease::exponentialIn, 0.6, 0, 100},
        {Ease::exponentialOut, 82.3, 0, 100}, {Ease::exponentialInOut, 1.6, 0, 100},
    };
    const Action move = moveTo(1, {100, 0});
    // The second action wraps the same move beside a shorter one. It still lasts one second, so
    // the ease must give the same path.
    for (const Action& action : {move, together(move, scaleTo(0.5, 2))}) {
        for (const Case& expected : cases) {
            SCOPED_TRACE(static_cast<int>(expected.ease));
            node.setPosition({});
            node.run(eased(expected.ease, action));
            std::vector<float> path;
            while (node.actionCount() > 0) {
                frames();
                path.push_back(node.position().x);
            }
            // The path starts with time zero, so entry 8 is at 8/32, a quarter of the second. The
            // move is 100 long, which makes each value a percentage.
            EXPECT_NEAR(path.at(8), expected.atAQuarter, 0.1);
            EXPECT_NEAR(std::ranges::min(path), expected.lowest, 0.2);
            EXPECT_NEAR(std::ranges::max(path), expected.highest, 0.2);
            EXPECT_EQ(path.back(), 100);
        }
    }
}

TEST_F(Actions, ACallInsideAnEaseIsMadeOnce) {
    const Action move = moveBy(1, {10, 0});
    // This ease runs below the start and beyond the end and comes back, so the moment of a call
    // can be passed more than once.
    node.run(sequence(delay(0.01), eased(Ease::backInOut, together(call(note("beside")), move))));
    node.run(eased(Ease::backInOut, sequence(move, call(note("after")))));
    wait(2);

    EXPECT_THAT(traced(), ElementsAre("beside", "after"));
    EXPECT_THAT(node.position(), Near(Vec2{30, 10}));
}

TEST_F(Actions, AnAnimationShowsEachPictureInTurnAndKeepsTheLast) {
    // Two frames a picture fill six frames; the last two of the eight show the picture that is
    // kept.
    node.run(animate({"green.png", "blue.png", "white.png"}, 2 * tick));
    for (int i = 0; i < 8; ++i) {
        frames();
        trace.emplace_back(node.picture().substr(0, 1));
    }
    EXPECT_THAT(traced(), ElementsAre("g", "g", "b", "b", "w", "w", "w", "w"));
}

// Counts its callbacks. The hook runs after the count and lets a test change schedules from inside
// a callback.
struct Clock final : Node {
    void tick() {
        ++ticks;
        if (then)
            then();
    }
    void tock() { ++tocks; }

    int ticks = 0;
    int tocks = 0;
    std::function<void()> then;
};

class Schedules : public Stage {
protected:
    Clock& clock = *root().add(make<Clock>());
};

TEST_F(Schedules, KeepTimeAndAreKeyedByNodeAndMethod) {
    Clock& other = *root().add(make<Clock>());
    clock.schedule(&Clock::tick, 0.1);
    clock.schedule(&Clock::tock);
    other.schedule(&Clock::tick, 0.1);
    other.unschedule(&Clock::tick);
    wait(10);

    EXPECT_EQ(clock.ticks, 100);
    // Without an interval a method is called once a frame: 10 seconds of 32 frames.
    EXPECT_EQ(clock.tocks, 320);
    EXPECT_EQ(other.ticks, 0);
}

TEST_F(Schedules, SchedulingAgainChangesTheIntervalWithoutARestart) {
    clock.schedule(&Clock::tick, 5);
    clock.scheduleOnce(&Clock::tock, 1);
    wait(0.75);
    // The 0.75 seconds already waited still count towards the new interval, so both fire after
    // another quarter.
    clock.schedule(&Clock::tick, 1);
    clock.scheduleOnce(&Clock::tock, 1);
    wait(0.25);
    EXPECT_EQ(clock.ticks, 1);
    EXPECT_EQ(clock.tocks, 1);

    wait(2);
    EXPECT_EQ(clock.ticks, 3);
    EXPECT_EQ(clock.tocks, 1);
}

TEST_F(Schedules, ACallbackMayRescheduleOrCancelAnythingItselfIncluded) {
    // Scheduled from inside itself with no delay, it must wait for the next frame: three frames,
    // three ticks, and no endless loop in one.
    clock.then = [&] { clock.scheduleOnce(&Clock::tick, 0); };
    clock.scheduleOnce(&Clock::tick, 0);
    frames(3);
    EXPECT_EQ(clock.ticks, 3);

    // The tick still waiting from before runs as the fourth and cancels everything, including the
    // tock due in the same frame.
    clock.then = [&] { clock.unscheduleAll(); };
    clock.schedule(&Clock::tock);
    frames(3);
    EXPECT_EQ(clock.ticks, 4);
    EXPECT_EQ(clock.tocks, 0);

    clock.after(0, [&] { clock.removeFromParent(); });
    clock.after(0, note("after its removal"));
    frames(2);
    EXPECT_THAT(traced(), IsEmpty());
}

TEST_F(Schedules, PausingHoldsOneNodeAndNotItsChildren) {
    Clock& child = *clock.add(make<Clock>());
    for (Clock* each : {&clock, &child}) {
        each->scheduleOnce(&Clock::tick, 0.5);
        each->run(moveBy(0.5, {8, 0}));
    }
    clock.pause();
    wait(1);
    EXPECT_EQ(clock.ticks, 0);
    EXPECT_EQ(clock.position().x, 0);
    EXPECT_EQ(child.ticks, 1);
    EXPECT_EQ(child.position().x, 8);

    clock.resume();
    // The paused action has not had its frame at time zero yet, hence the extra tick.
    wait(0.5 + tick);
    EXPECT_EQ(clock.ticks, 1);
    EXPECT_EQ(clock.position().x, 8);
}

} // namespace
} // namespace engine
