#include "tools/benchmark/Scenes.h"

#include "Classes/frame/GameApplication.h"
#include "Classes/frame/Grid.h"
#include "desktop/Window.h"
#include "engine/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tools/benchmark/Figures.h"
#include "tools/benchmark/Processes.h"
#include "tools/rehearse/SceneTable.h"
#include "tools/rehearse/SimulatedHost.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <optional>

namespace benchmark {
namespace {

using namespace engine;
using wobbly::GridPoint;

constexpr int width = 1152;
constexpr int height = 768;
constexpr int fps = 60;
constexpr int settleFrames = 2 * fps;
constexpr int measuredFrames = 3 * fps;
constexpr int stillFrames = 3 * fps;
constexpr int framesPerScene = 2 * fps;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// User and system time of every thread of this process, the software renderer's among them.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double residentMegabytes() {
    return statusKilobytes(readFile("/proc/self/status"), "VmRSS").value_or(0) / 1024;
}

/// A window on the simulated clock of the rehearsals, so that every run does the same. Its frames come at the pace
/// of the desktop host, to each frame's deadline, or for the tour as fast as they can.
class Stage {
public:
    /// Like the desktop host, it shows no frame that would repeat the last.
    Stage() : window_(windowOptions()), host_(hostOptions()), engine_(host_, window_.pixels()) {
        renderer().setSkipsRepeatedFrames(true);
    }

    Engine& engine() { return engine_; }

    /// Steps, draws and shows one frame when it is due, and returns the milliseconds of its work.
    double frame() {
        clock_.awaitFrame(1.0 / fps);
        return unpacedFrame();
    }

    double unpacedFrame() {
        checkInterrupted();
        const Clock::time_point start = Clock::now();
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        host_.secondsSimulated += 1.0 / fps;
        renderer().setSurfaceAge(window_.surfaceAge());
        director().step(1.0 / fps);
        if (director().draw())
            window_.present();
        return millisecondsSince(start);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            frame();
    }

    void unpacedFrames(int count) {
        for (int i = 0; i < count; ++i)
            unpacedFrame();
    }

    /// The CPU that `count` frames at the desktop's pace take, as a share of one core.
    double cpuShare(int count) {
        frame();
        const double cpuBefore = cpuSeconds();
        const Clock::time_point start = Clock::now();
        frames(count);
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        return (cpuSeconds() - cpuBefore) / wall;
    }

private:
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

    desktop::Window window_;
    rehearse::SimulatedHost host_;
    Engine engine_;
    FrameClock clock_;
};

SceneFactory sceneNamed(std::string_view name) {
    return std::ranges::find(rehearse::allScenes(), name, &rehearse::NamedScene::name)->make;
}

std::optional<Vec2> findPicture(std::string_view picture) {
    std::optional<Vec2> found;
    director().runningScene()->forEachNode([&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite && sprite->picture() == picture && sprite->shown())
            found = sprite->windowBox().centre();
    });
    return found;
}

/// The chair's brush, dragged to and fro across the chair faster than any child would; `frame` runs one frame and
/// returns the milliseconds of its work. Returns those of every frame of the stroke; none if there was no brush.
template <typename Frame>
std::vector<double> paintStroke(Frame frame) {
    const std::optional<Vec2> brush = findPicture("view_6_brush.png");
    if (!brush)
        return {};
    input().touchDown(0, *brush);
    std::vector<double> times{frame()};
    for (int step = 0; step < 2 * fps; ++step) {
        const int leg = step % 16;
        const float x = static_cast<float>(leg < 8 ? 380 + 30 * leg : 620 - 30 * (leg - 8));
        const float y = static_cast<float>(480 - (step * 7) % 350);
        input().touchMove(0, GridPoint{x, y});
        times.push_back(frame());
    }
    input().touchUp(0, GridPoint{380, 130});
    times.push_back(frame());
    return times;
}

/// Every scene that can be pushed over the house, opened, watched for a while and left, with the chair's painting
/// and a stroke at the end; as fast as frames come, for only memory counts here.
void tour(Stage& stage, int pass) {
    for (const rehearse::NamedScene& scene : rehearse::allScenes()) {
        if (scene.name == "MainScreen" || scene.name == "LevelScreen")
            continue;
        const Clock::time_point start = Clock::now();
        director().pushScene(scene.make());
        stage.unpacedFrame();
        const double opening = millisecondsSince(start);
        stage.unpacedFrames(framesPerScene);
        if (pass == 1)
            fmt::print("open {} {:.1f}\n", scene.name, opening);
        director().popScene();
        stage.unpacedFrame();
    }
    director().pushScene(sceneNamed("phase_6")());
    stage.unpacedFrames(fps * 3 / 2);
    paintStroke([&] { return stage.unpacedFrame(); });
    director().popScene();
    stage.unpacedFrame();
}

} // namespace

void runScenes(bool withTour) {
    Stage stage;
    stage.engine().run(std::make_unique<wobbly::GameApplication>());
    stage.frames(fps);

    const Clock::time_point start = Clock::now();
    director().replaceScene(sceneNamed("LevelScreen")());
    stage.frame();
    fmt::print("open LevelScreen {:.1f}\n", millisecondsSince(start));
    stage.frames(settleFrames);
    fmt::print("cpu house {:.4f}\n", stage.cpuShare(measuredFrames));

    director().pushScene(sceneNamed("phase_6")());
    stage.frames(fps * 3 / 2);
    const std::vector<double> stroke = paintStroke([&] { return stage.frame(); });
    if (stroke.empty())
        throw std::runtime_error("the chair's painting has no brush");
    fmt::print("stroke mean {:.2f}\n", std::accumulate(stroke.begin(), stroke.end(), 0.0) / stroke.size());
    fmt::print("stroke slowest {:.2f}\n", *std::ranges::max_element(stroke));
    // The stars and the handyman's rising are over within the first settling; by the second, nothing moves.
    stage.frames(settleFrames);
    fmt::print("cpu painting {:.4f}\n", stage.cpuShare(measuredFrames));
    stage.frames(stillFrames);
    fmt::print("cpu still {:.4f}\n", stage.cpuShare(measuredFrames));
    director().popScene();
    stage.frame();
    std::fflush(stdout);

    for (int pass = 1; withTour && pass <= 2; ++pass) {
        tour(stage, pass);
        fmt::print("resident {} {:.1f}\n", pass, residentMegabytes());
    }
}

} // namespace benchmark
