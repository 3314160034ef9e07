/*
 * Checks how nodes are placed, hit and drawn, and how the director runs frames and changes scenes.
 * Nodes are put into the small window and judged by their boxes or by pixels read back; scenes are
 * judged by the trace. Reading a pixel draws without stepping, so changes to nodes show at once,
 * while a pushed or popped scene takes effect only with the next step. `Nodes` and `Scenes` are
 * two names for one fixture.
 */
#include "engine/core/FrameClock.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Menu.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using Nodes = Stage;
using Scenes = Stage;

// The 20 x 20 square becomes 30 x 10 and then hangs down from its left middle at {50, 40},
// reaching y = 10. Turned before scaling, it would have another shape.
TEST_F(Nodes, ScaleComesBeforeAClockwiseTurn) {
    Sprite* bar = addSprite("red.png", {50, 40});
    bar->setAnchor({0, 0.5});
    bar->setScale({1.5, 0.5});
    bar->setRotation(90);

    EXPECT_THAT(bar->box().centre(), Near(Vec2{50, 25}));
    EXPECT_NEAR(bar->box().width(), 10, 0.01);
    // The far end, 30 points away, is 30 / 1.5 = 20 in the sprite's own units, halfway up its
    // height.
    EXPECT_THAT(bar->windowToLocal({50, 10}), Near(Vec2{20, 10}));
    EXPECT_EQ(pixel({50, 15}), colors::red);
    EXPECT_EQ(pixel({50, 45}), colors::black);
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
    Layer* layer = root().add(make<Layer>());
    Sprite* sprite = addSprite("red.png", {10, 10}, 0, *layer);
    layer->setPosition({5, 0});
    layer->setScale(0.5);

    // Half of 100 x 80 about the centre {50, 40} spans 25 to 75 by 20 to 60; the position then
    // adds 5 to x.
    EXPECT_EQ(layer->box(), (Rect{30, 20, 80, 60}));
    EXPECT_EQ(sprite->box(), (Rect{0, 0, 20, 20}));
    EXPECT_EQ(sprite->windowBox(), (Rect{30, 20, 40, 30}));
}

// The two squares share only the edge at x = 20, which is enough to meet.
TEST_F(Nodes, EdgesAndHiddenNodesAreHitButNotThoseAtScaleZeroOrFarOut) {
    Sprite* left = addSprite("red.png", {10, 10});
    Sprite* right = addSprite("red.png", {30, 10});
    left->setVisible(false);
    EXPECT_TRUE(left->contains({20, 20}));
    EXPECT_FALSE(left->contains({20.01, 20}));
    EXPECT_TRUE(left->meets(*right));

    right->setPosition({10, 10});
    right->setScale(0);
    EXPECT_FALSE(right->contains({10, 10}));
    EXPECT_FALSE(left->meets(*right));

    right->setScale(1);
    right->setPosition({1e11, 1e11});
    EXPECT_FALSE(left->meets(*right));
    // The move must land exactly on its target, though it starts so far out that rounding in added
    // steps could show.
    right->run(moveTo(0.25, {12.5, 10}));
    wait(0.5);
    EXPECT_EQ(right->position(), Vec2(12.5, 10));
}

TEST_F(Nodes, ASpriteHasThePictureUnitsOfItsBoxAndDrawsThemOneToOne) {
    // Columns of blue and white, two pixels to a unit: as dense as the screen.
    Image stripes(40, 40, colors::white);
    // Rows are 40 pixels long, an even number, so every second pixel gives whole columns of blue.
    for (std::size_t i = 0; i < stripes.pixels.size(); i += 2)
        stripes.pixels[i] = colors::blue;
    writePicture("dense.png", stripes, {20, 20});
    const Sprite* sprite = addSprite("dense.png", {50, 40});

    EXPECT_EQ(sprite->contentSize(), (Size{20, 20}));
    // The sprite starts at pixel column 80. Point 50 is column 100, the sprite's 20th and blue;
    // 50.5 is its 21st and white.
    EXPECT_EQ(pixel({50, 40}), colors::blue);
    EXPECT_EQ(pixel({50.5, 40}), colors::white);
    EXPECT_EQ(pixel({59.5, 49.5}), colors::white);
    EXPECT_EQ(pixel({60.5, 40}), colors::black);
}

TEST_F(Nodes, ChildrenDrawByZOrderThenByArrival) {
    Sprite* red = addSprite("red.png", {50, 40}, 1);
    Sprite* green = addSprite("green.png", {50, 40}, 1);
    addSprite("blue.png", {50, 40}, 0);
    EXPECT_EQ(pixel({50, 40}), colors::green);

    // Setting the same z-order again counts as a new arrival, which lifts red above green.
    red->setZOrder(1);
    EXPECT_EQ(pixel({50, 40}), colors::red);

    // A child with a negative z-order is drawn behind its parent's own picture, and from 0 on in
    // front of it.
    Sprite* child = addSprite("white.png", {10, 10}, -1, *red);
    EXPECT_EQ(pixel({50, 40}), colors::red);
    child->setZOrder(0);
    EXPECT_EQ(pixel({50, 40}), colors::white);

    red->setVisible(false);
    green->removeFromParent();
    EXPECT_EQ(pixel({50, 40}), colors::blue);
}

TEST_F(Nodes, OpacityAndColourPassDownOnlyInMenus) {
    Sprite* parent = addSprite("white.png", {20, 20});
    addSprite("white.png", {10, 50}, 0, *parent);
    Menu* menu = root().add(make<Menu>());
    menu->add(make<MenuItem>("white.png"))->setPosition({70, 20});
    for (Node* node : std::initializer_list<Node*>{parent, menu}) {
        node->setColor(colors::red);
        node->setOpacity(128);
    }

    EXPECT_THAT(pixel({20, 20}), Looks(Color{128, 0, 0}));
    // The child sits at {10, 50} from the parent's corner {10, 10}, so this is its centre: it
    // keeps its own white at full opacity.
    EXPECT_EQ(pixel({20, 60}), colors::white);
    EXPECT_THAT(pixel({70, 20}), Looks(Color{128, 0, 0}));
}

TEST_F(Scenes, AFrameIsInputActionsUpdatesTimersThenTheChangeOfScene) {
    Probe* probe = root().add(make<Probe>("layer", trace));
    const Scene* first = director().runningScene();
    // Timer, update, action and touch are set up in the reverse of the expected order, so the
    // trace shows the phases of a frame and not the order of registration.
    root().after(0, [&] {
        trace.push_back("timer");
        director().pushScene(emptyScene());
        // The push only takes effect at the end of the step, so the old scene still runs here.
        EXPECT_EQ(director().runningScene(), first);
    });
    probe->scheduleUpdate();
    probe->run(call(note("action")));
    input().touchDown(0, {1, 1});
    frames();

    EXPECT_THAT(traced(), ElementsAre("layer began", "action", "layer update", "timer"));
    EXPECT_NE(director().runningScene(), first);
}

// The first frame only starts the move. The step of 30 seconds then counts as 0.05, which gives
// 100 * 0.05 = 5.
TEST_F(Scenes, AStepIsNeverLongerThanATwentiethOfASecond) {
    root().run(moveBy(1, {100, 0}));
    frames();
    director().step(30);
    EXPECT_THAT(root().position(), Near(Vec2{5, 0}));
}

TEST_F(Scenes, AHostThatRunsInRealTimeMakesAtMostSixtyFramesASecond) {
    using Clock = std::chrono::steady_clock;
    FrameClock clock;
    const Clock::time_point start = Clock::now();
    double stepped = clock.awaitFrame(director().frameInterval());
    // Only a lower bound is set on the real time, so a slow machine does not fail; the returned
    // intervals must add up to what really passed.
    for (int frame = 0; frame < 30; ++frame)
        stepped += clock.awaitFrame(director().frameInterval());
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

    // The first interval may be a little short, to catch up with a late start.
    EXPECT_GT(elapsed, 29.8 / 60);
    EXPECT_NEAR(stepped, elapsed, 0.05);
}

TEST_F(Scenes, ACoveredSceneWaitsAndGetsNoInput) {
    Probe* probe = root().add(make<Probe>("covered", trace));
    probe->run(sequence(delay(0.5), call(note("action"))));
    probe->after(0.75, note("timer"));
    director().pushScene(emptyScene());
    wait(2);
    tap({1, 1});
    input().pressBackKey();
    frames();
    director().popScene();
    // Time under the cover does not count: the scene has run for about a quarter of a second,
    // short of both 0.5 and 0.75.
    wait(0.25);
    EXPECT_THAT(traced(), IsEmpty());

    wait(0.75);
    EXPECT_THAT(traced(), ElementsAre("action", "timer"));
}

TEST_F(Scenes, ASceneIsPoppedOnceHoweverOftenItAsksAndTheLastOneNever) {
    // Handles do not keep a scene alive, so they turn false once it has been popped and destroyed.
    std::vector<Handle<Scene>> scenes{director().runningScene()};
    for (int i = 0; i < 3; ++i) {
        director().pushScene(emptyScene());
        frames();
        scenes.push_back(director().runningScene());
    }

    // Two requests before one step pop a single scene, so scenes[2] is shown and not scenes[1].
    director().popScene();
    director().popScene();
    frames();
    EXPECT_EQ(director().runningScene(), scenes[2].get());

    director().popToRootScene();
    frames();
    // With only the root left, this pop does nothing.
    director().popScene();
    frames();
    EXPECT_EQ(director().runningScene(), scenes[0].get());
    EXPECT_FALSE(scenes[1] || scenes[2] || scenes[3]);
}

TEST_F(Scenes, AFadeGoesThroughBlackAndDeliversNoInput) {
    root().add(make<ColorLayer>(colors::red));
    root().add(make<Probe>("old", trace));
    const auto next = make<Scene>(make<ColorLayer>(colors::blue));
    next->layer().add(make<Probe>("new", trace));
    director().replaceScene(next, 1);

    for (const Color expected : {Color{128, 0, 0}, colors::black, Color{0, 0, 128}, colors::blue}) {
        tap({1, 1});
        // A tap takes two frames, so each round lasts exactly 0.25 seconds: half faded out, black,
        // half faded in, done.
        wait(0.25 - 2 * tick);
        EXPECT_THAT(pixel({50, 40}), Looks(expected));
    }
    EXPECT_THAT(traced(), IsEmpty());
    tap({1, 1});
    EXPECT_THAT(traced(), ElementsAre("new began", "new ended"));
}

TEST_F(Scenes, PicturesThatNoSceneUsesAreLetGo) {
    const std::weak_ptr covered = addSprite("red.png", {50, 40})->texture();
    director().pushScene(emptyScene());
    frames();
    const std::weak_ptr popped = addSprite("blue.png", {50, 40})->texture();
    screen();
    director().popScene();
    frames();

    EXPECT_TRUE(popped.expired());
    // Had the covered picture been let go, `lock()` would give null and differ from what the cache
    // returns.
    EXPECT_EQ(textures().get("red.png"), covered.lock());
}

// A picture is read from its file again only when it comes back from under a scene that covered it: the file
// is changed behind the game's back, and only the picture that was covered shows the change.
TEST_F(Scenes, OnlyTheSceneOnShowKeepsItsPicturesOnTheGpu) {
    addSprite("red.png", {25, 40});
    addSprite("green.png", {75, 40});
    screen();
    const auto cover = emptyScene();
    director().pushScene(cover);
    frames();
    // Both scenes use green, so it stays loaded through the change and is not read again, unlike
    // red.
    addSprite("green.png", {75, 40}, 0, cover->layer());
    screen();
    writePicture("red.png", {20, 20, colors::blue});
    writePicture("green.png", {20, 20, colors::blue});
    director().popScene();
    frames();

    EXPECT_THAT(pixel({25, 40}), Looks(colors::blue));
    EXPECT_THAT(pixel({75, 40}), Looks(colors::green));
}

} // namespace
} // namespace engine
