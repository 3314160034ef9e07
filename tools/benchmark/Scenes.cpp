#include "tools/benchmark/Scenes.h"

#include "Classes/frame/GameApplication.h"
#include "Classes/frame/Grid.h"
#include "desktop/Window.h"
#include "engine/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Store.h"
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
#include <ctime>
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
constexpr int strokeFrames = 3 * fps;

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

struct Measured {
    double cpu = 0;
    double slowest = 0;
};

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

    /// Steps, draws and shows one frame when it is due.
    void frame() {
        clock_.awaitFrame(1.0 / fps);
        unpacedFrame();
    }

    void unpacedFrame() {
        checkInterrupted();
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        host_.secondsSimulated += 1.0 / fps;
        renderer().setSurfaceAge(window_.surfaceAge());
        director().step(1.0 / fps);
        if (director().draw())
            window_.present();
        if (counting_)
            frameEnds_.push_back(std::chrono::duration<double>(Clock::now() - countStart_).count());
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            frame();
    }

    void unpacedFrames(int count) {
        for (int i = 0; i < count; ++i)
            unpacedFrame();
    }

    /// From the end of the frame that it runs first, counts the CPU of the frames after it and when each ends, until
    /// `counted`.
    void startCounting() {
        frame();
        cpuBefore_ = cpuSeconds();
        countStart_ = Clock::now();
        frameEnds_ = {0};
        counting_ = true;
    }

    /// The CPU since `startCounting`, as a share of one core, and the longest while between the ends of two frames:
    /// a frame that shows nothing new ends on time as much as one that is shown.
    Measured counted() {
        counting_ = false;
        const double wall = std::chrono::duration<double>(Clock::now() - countStart_).count();
        return {(cpuSeconds() - cpuBefore_) / wall, longestGap(frameEnds_)};
    }

    /// The CPU and the slowest frame of `count` frames at the desktop's pace.
    Measured measure(int count) {
        startCounting();
        frames(count);
        return counted();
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
    bool counting_ = false;
    double cpuBefore_ = 0;
    Clock::time_point countStart_;
    std::vector<double> frameEnds_;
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

/// The chair's brush, dragged to and fro across the chair for 3 s, faster than any child would; `frame` runs one
/// frame. Returns false if there was no brush.
template <typename Frame>
bool paintStroke(Frame frame) {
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

/// A tap at a point of the window, over two frames.
template <typename Frame>
void tap(Vec2 point, Frame frame) {
    input().touchDown(0, point);
    frame();
    input().touchUp(0, point);
    frame();
}

/// Runs frames until `holds`, for at most `seconds`. Returns whether it came to hold.
template <typename Frame, typename Condition>
bool frameUntil(double seconds, Frame frame, Condition holds) {
    for (int frames = 0; frames < seconds * fps; ++frames) {
        if (holds())
            return true;
        frame();
    }
    return holds();
}

/// The bicycle's game, from its help, past its countdown, to the ride. Throws if the ride does not begin.
void startTheRide(Stage& stage) {
    const auto frame = [&] { stage.frame(); };
    tap(wobbly::grid(512, 384), frame);
    if (!frameUntil(5, frame, [] { return findPicture("countDown4.png").has_value(); }) ||
        !frameUntil(2, frame, [] { return director().runningScene()->layer().touchEnabled(); }))
        throw std::runtime_error("the bicycle's ride did not begin");
}

/// The ride, steered up and down a lane twice a second, as a child taps the buttons.
Measured ride(Stage& stage) {
    const std::optional<Vec2> up = findPicture("L10_Up.png");
    const std::optional<Vec2> down = findPicture("L10_Down.png");
    if (!up || !down)
        throw std::runtime_error("the bicycle has no buttons");
    stage.startCounting();
    for (int tap = 0; tap < measuredFrames / (fps / 2); ++tap) {
        const Vec2 button = tap % 4 < 2 ? *up : *down;
        input().touchDown(0, button);
        stage.frame();
        input().touchUp(0, button);
        stage.frames(fps / 2 - 1);
    }
    return stage.counted();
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
    paintStroke([&] { stage.unpacedFrame(); });
    director().popScene();
    stage.unpacedFrame();
}

} // namespace

void runScenes(bool withTour) {
    Stage stage;
    stage.engine().run(std::make_unique<wobbly::GameApplication>());
    stage.frames(fps);
    const auto print = [](std::string_view name, const Measured& measured) {
        fmt::print("cpu {} {:.4f}\nslowest {} {:.4f}\n", name, measured.cpu, name, measured.slowest);
    };

    const Clock::time_point start = Clock::now();
    director().replaceScene(sceneNamed("LevelScreen")());
    stage.frame();
    fmt::print("open LevelScreen {:.1f}\n", millisecondsSince(start));
    stage.frames(settleFrames);
    print("house", stage.measure(measuredFrames));

    director().pushScene(sceneNamed("phase_6")());
    stage.frames(fps * 3 / 2);
    stage.startCounting();
    if (!paintStroke([&] { stage.frame(); }))
        throw std::runtime_error("the chair's painting has no brush");
    print("stroke", stage.counted());
    // The stars and the handyman's rising are over within a few seconds; after eight, nothing moves.
    stage.frames(8 * fps);
    print("still", stage.measure(measuredFrames));
    director().popScene();
    stage.frame();

    director().pushScene(sceneNamed("Bicycle_Playarea")());
    stage.frames(fps);
    startTheRide(stage);
    stage.frames(fps);
    print("bicycle", ride(stage));
    director().popScene();
    stage.frame();
    std::fflush(stdout);

    for (int pass = 1; withTour && pass <= 2; ++pass) {
        tour(stage, pass);
        fmt::print("resident {} {:.1f}\n", pass, residentMegabytes());
    }
}

void takeTodaysReward(const std::filesystem::path& gameData) {
    std::filesystem::create_directories(gameData);
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    rehearse::Options options;
    options.dataDirectory = gameData.string();
    options.date = {today.tm_year + 1900, today.tm_mon + 1, today.tm_mday};
    rehearse::SimulatedHost host(options);
    Engine engine(host, Size{static_cast<float>(width), static_cast<float>(height)});
    // The title takes the day's offer as it is made, before its first frame, which needs no drawing.
    engine.run(std::make_unique<wobbly::GameApplication>());
    store().flush();
}

} // namespace benchmark
