#include "tools/benchmark/Walk.h"

#include "Classes/frame/GameApplication.h"
#include "Classes/frame/Grid.h"
#include "engine/Engine.h"
#include "engine/core/Store.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tools/rehearse/SceneTable.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace benchmark {
namespace {

using namespace engine;
using wobbly::GridPoint;

constexpr int spanFrames = 3 * fps;
constexpr int strokeFrames = 3 * fps;
/// The house's first showing slides through its five rooms, half a second each.
constexpr int tourFrames = 5 * fps / 2;
/// After the tour the bedroom breaks: its paint can falls, its chair and stair fall apart, for under a second.
constexpr int afterTourFrames = 2 * fps;

std::optional<Vec2> findPicture(std::string_view picture) {
    std::optional<Vec2> found;
    director().runningScene()->forEachNode([&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite && sprite->picture() == picture && sprite->shown())
            found = sprite->windowBox().centre();
    });
    return found;
}

/// The frames of a span, counted from the frame after the one run first.
void span(Stage& stage, const Screen& screen, int frames) {
    stage.frame();
    stage.begin(screen);
    stage.frames(frames);
    stage.end(screen);
}

/// A tap at a point of the window, over two frames.
void tap(Stage& stage, Vec2 point) {
    input().touchDown(0, point);
    stage.frame();
    input().touchUp(0, point);
    stage.frame();
}

/// Runs frames until `holds`, for at most `seconds`. Returns whether it came to hold.
template <typename Condition>
bool frameUntil(Stage& stage, double seconds, Condition holds) {
    for (int frames = 0; frames < seconds * fps; ++frames) {
        if (holds())
            return true;
        stage.frame();
    }
    return holds();
}

/// The bicycle's game, from its help, past its countdown, to the ride. Throws if the ride does not begin.
void startTheRide(Stage& stage) {
    tap(stage, wobbly::grid(512, 384));
    if (!frameUntil(stage, 5, [] { return findPicture("countDown4.png").has_value(); }) ||
        !frameUntil(stage, 2, [] { return director().runningScene()->layer().touchEnabled(); }))
        throw std::runtime_error("the bicycle's ride did not begin");
}

/// The ride, steered up and down a lane twice a second, as a child taps the buttons.
void ride(Stage& stage) {
    const std::optional<Vec2> up = findPicture("L10_Up.png");
    const std::optional<Vec2> down = findPicture("L10_Down.png");
    if (!up || !down)
        throw std::runtime_error("the bicycle has no buttons");
    stage.frame();
    stage.begin(bicycle);
    for (int tap = 0; tap < spanFrames / (fps / 2); ++tap) {
        const Vec2 button = tap % 4 < 2 ? *up : *down;
        input().touchDown(0, button);
        stage.frame();
        input().touchUp(0, button);
        stage.frames(fps / 2 - 1);
    }
    stage.end(bicycle);
}

} // namespace

void walkTheTitle(Stage& stage, bool withPopup) {
    // The first frame is at 0 s: the span from 2 s holds the frames after the 121st.
    stage.frames(2 * fps);
    if (withPopup) {
        span(stage, titlePanning, spanFrames);
        stage.frames(3 * fps - 1);
        span(stage, titleSettled, spanFrames);
    } else {
        stage.frames(6 * fps);
        span(stage, titleWithoutPopup, spanFrames);
    }
}

void walkTheHouse(Stage& stage) {
    stage.begin(houseOpening);
    director().replaceScene(sceneNamed("LevelScreen")());
    stage.frame();
    stage.end(houseOpening);
    // The frame that opened the house is left out, as it is of every screen.
    stage.begin(houseTour);
    stage.frames(tourFrames - 1);
    stage.end(houseTour);
    stage.frames(afterTourFrames - 1);
    span(stage, house, spanFrames);

    director().pushScene(sceneNamed("phase_6")());
    stage.frames(fps * 3 / 2);
    stage.frame();
    stage.begin(stroke);
    if (!paintStroke([&] { stage.frame(); }))
        throw std::runtime_error("the chair's painting has no brush");
    stage.end(stroke);
    // The stars and the handyman's rising are over within a few seconds; after eight, nothing moves.
    stage.frames(8 * fps);
    span(stage, still, spanFrames);
    director().popScene();
    stage.frame();

    director().pushScene(sceneNamed("Bicycle_Playarea")());
    stage.frames(fps);
    startTheRide(stage);
    stage.frames(fps);
    ride(stage);
    director().popScene();
    stage.frame();
}

SceneFactory sceneNamed(std::string_view name) {
    const auto& scenes = rehearse::allScenes();
    const auto found = std::ranges::find(scenes, name, &rehearse::NamedScene::name);
    if (found == scenes.end())
        throw std::runtime_error("no scene is named " + std::string(name));
    return found->make;
}

bool paintStroke(const std::function<void()>& frame) {
    const std::optional<Vec2> brush = findPicture("view_6_brush.png");
    if (!brush)
        return false;
    input().touchDown(0, *brush);
    frame();
    for (int step = 0; step < strokeFrames; ++step) {
        const int leg = step % 16;
        const float x = static_cast<float>(leg < 8 ? 380 + 30 * leg : 620 - 30 * (leg - 8));
        const float y = static_cast<float>(480 - (step * 7) % 350);
        input().touchMove(0, GridPoint{x, y});
        frame();
    }
    input().touchUp(0, GridPoint{380, 130});
    frame();
    return true;
}

void takeTheDaysReward(const std::filesystem::path& gameData, rehearse::Date date, int width, int height) {
    std::filesystem::create_directories(gameData);
    rehearse::Options options;
    options.dataDirectory = gameData.string();
    options.date = date;
    rehearse::SimulatedHost host(options);
    Engine engine(host, Size{static_cast<float>(width), static_cast<float>(height)});
    // The title takes the day's offer as it is made, before its first frame, which needs no drawing.
    engine.run(std::make_unique<wobbly::GameApplication>());
    store().flush();
}

} // namespace benchmark
