/*
 * Measures start-up time, frame times and memory for a bare window and for the whole game, and
 * prints the figures. Each run builds a `Stage`, which owns the window, the simulated host and the
 * engine, hands it an application and draws one frame before timing anything else. The helpers
 * then drive scenes and touches through the engine's free functions, and advance only by asking
 * the stage for frames. Animation follows a fixed step of simulated time, while every duration
 * printed comes from the steady clock.
 */
#include "tools/benchmark/Runs.h"

#include "Classes/frame/GameApplication.h"
#include "Classes/frame/Grid.h"
#include "Classes/frame/Props.h"
#include "desktop/Window.h"
#include "engine/Engine.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tools/rehearse/SceneTable.h"
#include "tools/rehearse/SimulatedHost.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>
#include <optional>

namespace benchmark {
namespace {

using namespace engine;
using wobbly::GridPoint;
using Clock = std::chrono::steady_clock;

constexpr int width = 1152;
constexpr int height = 768;
constexpr int fps = 60;
constexpr int framesPerScene = 2 * fps;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Subtracting a reading made by another process works because the steady clock on Linux counts
// nanoseconds from one origin shared by all processes.
double secondsSinceSpawn(std::int64_t spawnedAt) {
    return static_cast<double>(Clock::now().time_since_epoch().count() - spawnedAt) / 1e9;
}

/// A line of /proc/self/status, in MB.
double statusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon check keeps a key from matching a longer name that begins with it. For `VmRSS:
        // 204800 kB`, `stod` skips the blanks, stops at the unit and yields 204800, which becomes
        // 200 MB.
        if (line.starts_with(key) && line[key.size()] == ':')
            return std::stod(line.substr(key.size() + 1)) / 1024;
    }
    return 0;
}

double residentMegabytes() {
    return statusMegabytes("VmRSS");
}

// The kernel's high-water mark, which does not fall when memory is given back, unlike the resident
// figure.
double peakMegabytes() {
    return statusMegabytes("VmHWM");
}

/// A window on the simulated clock of the rehearsals, so that every run does the same; only the wall clock is real.
class Stage {
public:
    Stage() : window_(windowOptions()), host_(hostOptions()), engine_(host_, window_.pixels()) {
        // Frames are timed as fast as they come, not at the display's pace.
        SDL_GL_SetSwapInterval(0);
    }

    Engine& engine() { return engine_; }

    /// Steps, draws and shows one frame, and returns how long that took in milliseconds.
    double frame() {
        const Clock::time_point start = Clock::now();
        // Events are taken off the queue and dropped, so real input cannot alter a run.
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        // The host's clock and the director's step advance by the same sixtieth of a second,
        // however long the frame really takes.
        host_.secondsSimulated += 1.0 / fps;
        director().step(1.0 / fps);
        director().draw();
        window_.present();
        return millisecondsSince(start);
    }

    /// The milliseconds of each frame.
    std::vector<double> frames(int count) {
        std::vector<double> times;
        times.reserve(count);
        for (int i = 0; i < count; ++i)
            times.push_back(frame());
        return times;
    }

private:
    // Called for the window's constructor argument, so the hint is in place before the window
    // exists.
    static desktop::Options windowOptions() {
        // Ctrl-C and kill stop a run, as they would any program, instead of asking a window that never listens.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        desktop::Options options;
        options.size = desktop::WindowSize{width, height};
        return options;
    }

    static rehearse::Options hostOptions() {
        rehearse::Options options;
        options.width = width;
        options.height = height;
        return options;
    }

    // Declaration order matters: the engine is built from the host and the window's pixel size, so
    // it comes last and is destroyed first.
    desktop::Window window_;
    rehearse::SimulatedHost host_;
    Engine engine_;
};

// `name` must be in the table, since the search result is used directly. What comes back is a
// factory, which callers invoke to make the scene.
SceneFactory sceneNamed(std::string_view name) {
    return std::ranges::find(rehearse::allScenes(), name, &rehearse::NamedScene::name)->make;
}

// Needs at least one value, as does `worst`: an empty list would divide by zero here and leave no
// element to read there.
double mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double worst(const std::vector<double>& values) {
    return *std::ranges::max_element(values);
}

/// One picture over the whole window, and nothing else.
class BareApplication final : public Application {
public:
    void didFinishLaunching() override {
        renderer().setWindowSize(wobbly::window);
        auto layer = make<Layer>();
        wobbly::addProp(*layer, {"Morsk_Mainscreenbg.png", wobbly::gridCentre});
        director().runWithScene(make<Scene>(std::move(layer)));
    }
    void didEnterBackground() override {}
    void willEnterForeground() override {}
};

// Searches only the running scene and skips sprites that are not shown. If several match, the last
// one visited wins; the point returned is in window coordinates, ready for `input()`.
std::optional<Vec2> findPicture(std::string_view picture) {
    std::optional<Vec2> found;
    director().runningScene()->forEachNode([&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite && sprite->picture() == picture && sprite->shown())
            found = sprite->windowBox().centre();
    });
    return found;
}

/// The chair's brush, dragged to and fro across the chair faster than any child would.
std::vector<double> paintStroke(Stage& stage) {
    director().pushScene(sceneNamed("phase_6")());
    // Ninety frames, or 1.5 simulated seconds, pass before the brush is looked for.
    stage.frames(fps * 3 / 2);
    const std::optional<Vec2> brush = findPicture("view_6_brush.png");
    if (!brush)
        return {};
    input().touchDown(0, *brush);
    std::vector<double> times{stage.frame()};
    for (int step = 0; step < 2 * fps; ++step) {
        // A zigzag of 16 steps: x climbs from 380 to 590 over legs 0 to 7, is 620 at leg 8 and
        // falls to 410 at leg 15. Meanwhile y drops 7 a step from 480 to 137 at step 49, then
        // starts again from 480.
        const int leg = step % 16;
        const float x = static_cast<float>(leg < 8 ? 380 + 30 * leg : 620 - 30 * (leg - 8));
        const float y = static_cast<float>(480 - (step * 7) % 350);
        input().touchMove(0, GridPoint{x, y});
        times.push_back(stage.frame());
    }
    input().touchUp(0, GridPoint{380, 130});
    times.push_back(stage.frame());
    director().popScene();
    stage.frame();
    return times;
}

/// Every scene that can be pushed over the house, opened, watched for a while and left.
void visitEveryScene(Stage& stage, int pass) {
    for (const rehearse::NamedScene& scene : rehearse::allScenes()) {
        if (scene.name == "MainScreen" || scene.name == "LevelScreen")
            continue;
        // The opening time covers making the scene, pushing it and its first frame. That frame is
        // not among `times`, so a slow opening does not distort the mean or the worst.
        const Clock::time_point start = Clock::now();
        director().pushScene(scene.make());
        stage.frame();
        const double opening = millisecondsSince(start);
        const std::vector<double> times = stage.frames(framesPerScene);
        // The second pass does the same work without printing scene lines; it serves the resident
        // figure that `runGame` prints after each pass.
        if (pass == 1)
            fmt::print("scene {} {:.1f} {:.2f} {:.2f}\n", scene.name, opening, mean(times), worst(times));
        director().popScene();
        // Run before the next scene's `start` is taken, so the return to the house is not charged
        // to that scene's opening.
        stage.frame();
    }
}

} // namespace

void runBareWindow(std::int64_t spawnedAt) {
    Stage stage;
    stage.engine().run(std::make_unique<BareApplication>());
    stage.frame();
    fmt::print("appear {:.3f}\n", secondsSinceSpawn(spawnedAt));
    // Five simulated seconds, 300 frames, without the first one, which belongs to `appear`.
    const std::vector<double> times = stage.frames(5 * fps);
    fmt::print("frame {:.3f}\n", mean(times));
    fmt::print("memory {:.1f}\n", peakMegabytes());
}

void runGame(std::int64_t spawnedAt) {
    Stage stage;
    stage.engine().run(std::make_unique<wobbly::GameApplication>());
    stage.frame();
    fmt::print("appear {:.3f}\n", secondsSinceSpawn(spawnedAt));
    const std::vector<double> title = stage.frames(3 * fps);
    // The opening column is a fixed 0, because the title's opening is already part of `appear`.
    fmt::print("scene MainScreen 0 {:.2f} {:.2f}\n", mean(title), worst(title));

    const Clock::time_point start = Clock::now();
    director().replaceScene(sceneNamed("LevelScreen")());
    stage.frame();
    const double opening = millisecondsSince(start);
    const std::vector<double> house = stage.frames(3 * fps);
    fmt::print("scene LevelScreen {:.1f} {:.2f} {:.2f}\n", opening, mean(house), worst(house));

    // Comparing the two resident figures shows whether repeating the same scenes makes the process
    // hold more memory.
    for (int pass = 1; pass <= 2; ++pass) {
        visitEveryScene(stage, pass);
        const std::vector<double> stroke = paintStroke(stage);
        // An empty stroke means that the brush was not found; no line is printed then, and `mean`
        // and `worst` are not called.
        if (pass == 1 && !stroke.empty())
            fmt::print("stroke {:.2f} {:.2f}\n", mean(stroke), worst(stroke));
        fmt::print("resident {} {:.1f}\n", pass, residentMegabytes());
    }
    fmt::print("memory {:.1f}\n", peakMegabytes());
}

} // namespace benchmark
