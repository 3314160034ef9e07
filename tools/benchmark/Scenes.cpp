#include "tools/benchmark/Scenes.h"

#include "Classes/frame/GameApplication.h"
#include "desktop/Window.h"
#include "engine/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"
#include "tools/benchmark/Figures.h"
#include "tools/benchmark/Processes.h"
#include "tools/benchmark/Walk.h"
#include "tools/rehearse/SceneTable.h"
#include "tools/rehearse/SimulatedHost.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <optional>

namespace benchmark {
namespace {

using namespace engine;

constexpr int width = 1152;
constexpr int height = 768;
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
/// of the desktop host, to each frame's deadline, or for the tour of every scene as fast as they can. Each span of
/// the walk prints its figures as it ends.
class WindowStage final : public Stage {
public:
    WindowStage() : window_(windowOptions()) {}

    /// Starts the game anew, as on a launch with the store in `dataDirectory`, or a fresh one if empty.
    void launch(const std::string& dataDirectory = {}) {
        engine_.reset();
        host_.reset();
        rehearse::Options options;
        options.width = width;
        options.height = height;
        options.dataDirectory = dataDirectory;
        host_.emplace(options);
        engine_.emplace(*host_, window_.pixels());
        // Like the desktop host, it shows no frame that would repeat the last.
        renderer().setSkipsRepeatedFrames(true);
        engine_->run(std::make_unique<wobbly::GameApplication>());
    }

    /// Lets go of the game, so that another engine may be made.
    void close() {
        engine_.reset();
        host_.reset();
    }

    /// Steps, draws and shows one frame when it is due.
    void frame() override {
        clock_.awaitFrame(1.0 / fps);
        unpacedFrame();
    }

    void unpacedFrame() {
        checkInterrupted();
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        host_->secondsSimulated += 1.0 / fps;
        renderer().setSurfaceAge(window_.surfaceAge());
        director().step(1.0 / fps);
        if (director().draw())
            window_.present();
        if (counting_)
            frameEnds_.push_back(std::chrono::duration<double>(Clock::now() - countStart_).count());
    }

    void unpacedFrames(int count) {
        for (int i = 0; i < count; ++i)
            unpacedFrame();
    }

    /// Counts the CPU of the frames from now on, when each ends, and what the renderer draws.
    void begin(const Screen&) override {
        cpuBefore_ = cpuSeconds();
        countStart_ = Clock::now();
        frameEnds_ = {0};
        counting_ = true;
        renderer().resetTally();
    }

    /// Prints the CPU since `begin`, as a share of one core, and the longest while between the ends of two frames:
    /// a frame that shows nothing new ends on time as much as one that is shown. Then what the renderer drew, a
    /// frame.
    void end(const Screen& screen) override {
        counting_ = false;
        if (screen.counted == Screen::Counted::opening) {
            fmt::print("open {} {:.1f}\n", screen.name, millisecondsSince(countStart_));
            return;
        }
        if (screen.counted == Screen::Counted::drawingAndTime) {
            const double wall = std::chrono::duration<double>(Clock::now() - countStart_).count();
            fmt::print("cpu {} {:.4f}\nslowest {} {:.4f}\n", screen.name, (cpuSeconds() - cpuBefore_) / wall,
                       screen.name, longestGap(frameEnds_));
        }
        const DrawingTally& tally = renderer().tally();
        const double frames = static_cast<double>(std::max(tally.frames, 1L));
        fmt::print("frames {} {}\nchanged {} {:.5f}\nin boxes {} {:.5f}\ndrawn {} {:.5f}\nwhole {} {}\n", screen.name,
                   tally.frames, screen.name, tally.changed / frames, screen.name, tally.inBoxes / frames, screen.name,
                   tally.drawn / frames, screen.name, tally.framesWhole);
        std::fflush(stdout);
    }

private:
    static desktop::Options windowOptions() {
        // Ctrl-C and kill stop a run, as they would any program, instead of asking a window that never listens.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        desktop::Options options;
        options.size = desktop::WindowSize{width, height};
        return options;
    }

    desktop::Window window_;
    std::optional<rehearse::SimulatedHost> host_;
    std::optional<Engine> engine_;
    FrameClock clock_;
    bool counting_ = false;
    double cpuBefore_ = 0;
    Clock::time_point countStart_;
    std::vector<double> frameEnds_;
};

/// Every scene that can be pushed over the house, opened, watched for a while and left, with the chair's painting
/// and a stroke at the end; as fast as frames come, for only memory counts here.
void tour(WindowStage& stage, int pass) {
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
    WindowStage stage;
    stage.launch();
    walkTheTitle(stage, true);
    walkTheHouse(stage);
    for (int pass = 1; withTour && pass <= 2; ++pass) {
        tour(stage, pass);
        fmt::print("resident {} {:.1f}\n", pass, residentMegabytes());
    }
    std::fflush(stdout);

    stage.close();
    const TemporaryFolder rewardTaken("wobbly-scenes");
    takeTheDaysReward(rewardTaken.path(), rehearse::Options().date, width, height);
    stage.launch(rewardTaken.path().string());
    walkTheTitle(stage, false);
    stage.close();
}

void takeTodaysReward(const std::filesystem::path& gameData) {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    takeTheDaysReward(gameData, {today.tm_year + 1900, today.tm_mon + 1, today.tm_mday}, width, height);
}

} // namespace benchmark
