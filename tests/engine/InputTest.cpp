/*
 * Sends touches and back-key presses through the engine's input and reads from the trace which
 * layers got them, and in what order. The helpers queue an event and then step a frame, since
 * delivery happens in the step. `traced()` empties the trace, so each expectation covers only what
 * came after the previous one.
 */
#include "engine/scene/Menu.h"
#include "engine/scene/ScrollView.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

class Touches : public Stage {
protected:
    template <class... How>
    Probe* addProbe(const char* name, How... how) {
        // Without further arguments the probe takes all touches; with a priority and a swallow
        // flag it is a one-by-one handler.
        return root().add(make<Probe>(name, trace, how...));
    }
    MenuItem* addButton(Menu& menu, const char* name, Vec2 position) {
        MenuItem* button = menu.add(make<MenuItem>("red.png", note(name)));
        button->setPosition(position);
        return button;
    }
    static void down(Vec2 point, int finger = 0) {
        input().touchDown(finger, point);
        frames();
    }
    static void move(Vec2 point) {
        input().touchMove(0, point);
        frames();
    }
    static void up(Vec2 point, int finger = 0) {
        input().touchUp(finger, point);
        frames();
    }
};

// Lower priorities go first, and among equals the latest added, whatever its z-order: "newer"
// beats "older" despite its -5. "all" was added first, yet comes after every one-by-one handler.
TEST_F(Touches, GoByPriorityThenToTheLatestThenToThoseThatTakeAll) {
    addProbe("all");
    addProbe("late", 1, false);
    addProbe("older", 0, false);
    addProbe("newer", 0, false)->setZOrder(-5);
    addProbe("early", -1, false);
    down({1, 1});
    EXPECT_THAT(traced(), ElementsAre("early began", "newer began", "older began", "late began", "all began"));
    up({1, 1});
    traced();

    // The newest at priority 0, it follows "early" at -1 and swallows the touch before the other
    // four.
    addProbe("greedy", 0, true);
    tap({1, 1});
    EXPECT_THAT(traced(), ElementsAre("early began", "greedy began", "early ended", "greedy ended"));
}

// The button covers 40 to 60 by 30 to 50, so a release on its corner {60, 50} still fires it,
// while one at {70, 40} does not.
TEST_F(Touches, AMenuComesFirstSwallowsAndFiresOnReleaseOverTheButton) {
    addButton(*root().add(make<Menu>()), "button", {50, 40});
    addProbe("layer", 0, true);

    down({50, 40});
    EXPECT_THAT(traced(), IsEmpty());
    // A second finger on the held button neither fires it nor reaches the layer below.
    down({52, 40}, 1);
    up({52, 40}, 1);
    up({60, 50});
    EXPECT_THAT(traced(), ElementsAre("button"));

    down({50, 40});
    up({70, 40});
    EXPECT_THAT(traced(), IsEmpty());

    tap({70, 40});
    EXPECT_THAT(traced(), ElementsAre("layer began", "layer ended"));
}

TEST_F(Touches, PassThroughAButtonThatIsHiddenDisabledOrAtScaleZero) {
    using Change = void (*)(MenuItem&);
    constexpr Change changes[] = {
        [](MenuItem& button) { button.setVisible(false); },
        [](MenuItem& button) { button.setEnabled(false); },
        [](MenuItem& button) { button.setScale(0); },
        [](MenuItem& button) { button.parent()->setScale(0); },
        [](MenuItem& button) { button.parent()->parent()->setVisible(false); },
    };
    addProbe("layer");
    for (const Change change : changes) {
        // Buttons of earlier rounds stay in the scene, so they must keep letting the touch through
        // too.
        change(*addButton(*root().add(make<Layer>())->add(make<Menu>()), "button", window.centre()));
        tap(window.centre());
        EXPECT_THAT(traced(), ElementsAre("layer began", "layer ended"));
    }
}

// Both probes miss the move to 20 while switched off, but keep their claim on the touch and get
// the move to 30.
TEST_F(Touches, ALayerSwitchedOnAgainGetsTheRestOfATouch) {
    const std::vector probes{addProbe("one", 0, false), addProbe("all")};
    down({10, 10});
    traced();
    for (const bool on : {false, true}) {
        for (Probe* probe : probes)
            probe->setTouchEnabled(on);
        move({on ? 30 : 20, 10});
    }
    up({30, 10});
    EXPECT_THAT(traced(), ElementsAre("one moved", "all moved", "one ended", "all ended"));
}

TEST_F(Touches, AFingerMovesOnceAFrameAndOnlyByAWholePoint) {
    const Probe* probe = addProbe("layer");
    down({10, 10});
    down({50, 50}, 1);
    traced();

    // Half a point is held back and measured from the last delivered place: 11 is a whole point
    // from 10.
    move({10.5, 10});
    EXPECT_THAT(traced(), IsEmpty());
    move({11, 10});
    EXPECT_THAT(traced(), ElementsAre("layer moved"));

    // Three moves for each of two fingers within one frame become one event a finger.
    for (const int x : {20, 30, 40}) {
        input().touchMove(1, {x, 50});
        input().touchMove(0, {x, 10});
    }
    frames();
    EXPECT_THAT(traced(), ElementsAre("layer moved", "layer moved"));
    // The previous place is the last one delivered, 11, not the skipped 20 or 30.
    EXPECT_EQ(probe->lastTouch.previous, Vec2(11, 10));
    EXPECT_EQ(probe->lastTouch.location, Vec2(40, 10));
}

// At two pixels a point, {50, 40} gives x = 50 / 2 = 25 and y = 80 - 40 / 2 = 60.
TEST_F(Touches, SurfacePixelsCountFromTheTopLeft) {
    EXPECT_EQ(Input::fromSurface({50, 40}), Vec2(25, 60));
    EXPECT_EQ(Input::fromSurface({-30, 5000}), Vec2(0, 0)) << "nothing can be dragged out of the window";
}

TEST_F(Touches, NeverCrossIntoTheNextSceneAndLeaveNoMenuHeld) {
    addButton(*root().add(make<Menu>()), "button", {50, 40});
    // Finger 7 is not the finger of `tap`, so the tap at the end shows that the menu no longer
    // waits for it.
    down({50, 40}, 7);
    director().pushScene(make<Scene>(make<Probe>("next", trace)));
    frames();
    up({50, 40}, 7);
    director().popScene();
    frames();
    EXPECT_THAT(traced(), IsEmpty());

    tap({50, 40});
    EXPECT_THAT(traced(), ElementsAre("button"));
}

// The layer's touch is ended for it, the button's is dropped, and the later release finds nothing
// to fire.
TEST_F(Touches, GoingToTheBackgroundEndsThemWithoutPressingAButton) {
    addButton(*root().add(make<Menu>()), "button", {50, 40});
    addProbe("layer");
    down({50, 40});
    down({5, 5}, 1);
    engine->enterBackground();
    engine->enterForeground();
    up({50, 40});
    EXPECT_THAT(traced(), ElementsAre("layer began", "layer ended"));
}

TEST_F(Touches, AHandlerMayRemoveItselfAndThoseAfterIt) {
    Probe* second = addProbe("second", 0, false);
    Probe* first = addProbe("first", 0, false);
    // The callback is stored in `first` and still reads `second` after the removal, so `first` has
    // to stay alive until it returns.
    first->then = [=] {
        first->removeFromParent();
        second->removeFromParent();
    };
    down({1, 1});
    move({9, 9});
    up({9, 9});
    EXPECT_THAT(traced(), ElementsAre("first began"));
}

// Content of 90 in a view of 60 can go down to 60 - 90 = -30; dragged to -55, it springs back
// there.
TEST_F(Touches, AScrollViewFollowsTheFingerWithoutSwallowingAndSpringsBack) {
    addProbe("layer");
    const Node& content = root().add(make<ScrollView>(Size{40, 60}, 90))->content();
    down({20, 55});
    move({20, 35});
    EXPECT_EQ(content.position().y, -20);
    EXPECT_THAT(traced(), ElementsAre("layer began", "layer moved"));

    move({20, 0});
    up({20, 0});
    wait(2);
    EXPECT_THAT(content.position(), Near(Vec2{0, -30}));

    // At x = 60 the finger is outside the view, which is 40 wide.
    down({60, 10});
    move({60, 30});
    EXPECT_THAT(content.position(), Near(Vec2{0, -30}));
}

using BackKey = Touches;

TEST_F(BackKey, GoesToEveryLayerInTheOrderAddedAlsoAfterTheSceneWasCovered) {
    addProbe("first")->setZOrder(9);
    addProbe("off")->setBackKeyEnabled(false);
    addProbe("second");
    // The second round repeats the press after the scene was covered and shown again.
    for (int round = 0; round < 2; ++round) {
        input().pressBackKey();
        frames();
        EXPECT_THAT(traced(), ElementsAre("first back", "second back"));
        director().pushScene(emptyScene());
        frames();
        director().popScene();
        frames();
    }
}

// "second" is removed before its turn and gets nothing, while "third" is still reached.
TEST_F(BackKey, AHandlerMayRemoveAnyNodeAndWhatItAddsWaitsForTheNextPress) {
    Probe* first = addProbe("first");
    Probe* second = addProbe("second");
    addProbe("third");
    first->then = [&] {
        first->removeFromParent();
        second->removeFromParent();
        addProbe("added");
    };
    input().pressBackKey();
    frames();
    EXPECT_THAT(traced(), ElementsAre("first back", "third back"));
}

} // namespace
} // namespace engine
