#include "Classes/frame/GameApplication.h"
#include "desktop/AlsaMessages.h"
#include "desktop/Controls.h"
#include "desktop/DesktopHost.h"
#include "desktop/LostWindow.h"
#include "desktop/Window.h"
#include "engine/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Typesetter.h"
#include "engine/scene/Director.h"

#include <cstdio>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace desktop;
using namespace engine;

/// Whether what the window showed may be gone, so that the next frame has to be drawn even if it repeats the last.
bool uncovers(Uint8 windowEvent) {
    switch (windowEvent) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return true;
    default: return false;
    }
}

/// Returns false when the player quits. While the window is minimised it sleeps here.
bool handleEvents(Engine& engine, Window& window, Controls& controls) {
    for (SDL_Event event;;) {
        window.minimised() ? engine.enterBackground() : engine.enterForeground();
        if (!(window.minimised() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)))
            return true;
        if (event.type == SDL_QUIT)
            return false;
        if (event.type == SDL_WINDOWEVENT && uncovers(event.window.event)) {
            renderer().redrawNextFrame();
            window.forgetSurface();
        }
        controls.handle(event, window.size());
    }
}

/// Holds back the log's lines until the window is there: a game that cannot have one says only that.
class HeldLog {
public:
    explicit HeldLog(LogSink sink) : sink_(std::move(sink)) {
        setLogSink([this](LogLevel level, std::string_view line) {
            const std::scoped_lock lock(mutex_);
            held_.emplace_back(level, line);
        });
    }
    ~HeldLog() { setLogSink(sink_); }
    HeldLog(const HeldLog&) = delete;
    HeldLog& operator=(const HeldLog&) = delete;

    void release() {
        setLogSink(sink_);
        for (const auto& [level, line] : std::exchange(held_, {}))
            logLine(level, line);
    }

private:
    LogSink sink_;
    std::mutex mutex_;
    std::vector<std::pair<LogLevel, std::string>> held_;
};

void play(const Options& options) {
    const std::jthread fontLookup = Typesetter::startFontLookup();
    watchForLostWindow();
    const Video video;
    const WindowSize size = video.windowSize(options);
    video.findOpenGl();
    // In this order, so that the engine goes first and the window, with SDL, last.
    std::optional<Window> window;
    HeldLog log(options.verbose ? LogSink(logToStandardError) : LogSink());
    silenceAlsa();
    DesktopHost host(options);
    std::optional<Engine> engine;
    {
        // The engine and the title need no OpenGL until the first frame, so they are made while the window is, on a
        // thread that is done before the main one draws. A dense display's surface is set right at the first frame.
        std::exception_ptr failure;
        std::jthread starting([&] {
            try {
                engine.emplace(host, Size{static_cast<float>(size.width), static_cast<float>(size.height)});
                engine->run(std::make_unique<wobbly::GameApplication>());
            } catch (...) {
                failure = std::current_exception();
            }
        });
        window.emplace(options);
        quitWhenLost();
        starting.join();
        if (failure)
            std::rethrow_exception(failure);
    }
    // The window keeps showing the last frame until another is presented.
    renderer().setSkipsRepeatedFrames(true);
    log.release();

    Controls controls;
    bool firstFrame = true;
    for (FrameClock clock;;) {
        const double seconds = clock.awaitFrame(director().frameInterval());
        if (!handleEvents(*engine, *window, controls))
            return;
        renderer().setSurfacePixels(window->pixels());
        renderer().setSurfaceAge(window->surfaceAge());
        director().step(seconds);
        if (director().draw())
            window->present();
        // After the first frame, which would otherwise wait for it.
        if (std::exchange(firstFrame, false))
            window->setIcon(host.resourceDirectory() + "/wobbly-house.png");
    }
}

} // namespace

int main(int argc, char** argv) try {
    const Options options = parseOptions({argv + 1, argv + argc});
    if (options.help)
        std::fputs(usage, stdout);
    else
        play(options);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "wobbly-house: %s\n", failure.what());
    return EXIT_FAILURE;
}
