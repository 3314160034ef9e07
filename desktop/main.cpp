#include "Classes/frame/GameApplication.h"
#include "desktop/Controls.h"
#include "desktop/DesktopHost.h"
#include "desktop/Window.h"
#include "engine/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"

#include <cstdio>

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
bool handleEvents(Engine& engine, const Window& window, Controls& controls) {
    for (SDL_Event event;;) {
        window.minimised() ? engine.enterBackground() : engine.enterForeground();
        if (!(window.minimised() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)))
            return true;
        if (event.type == SDL_QUIT)
            return false;
        if (event.type == SDL_WINDOWEVENT && uncovers(event.window.event))
            renderer().redrawNextFrame();
        controls.handle(event, window.size());
    }
}

void play(const Options& options) {
    if (options.verbose)
        setLogSink(logToStandardError);
    Window window(options);
    DesktopHost host(options);
    window.setIcon(host.resourceDirectory() + "/wobbly-house.png");
    Engine engine(host, window.pixels());
    engine.run(std::make_unique<wobbly::GameApplication>());
    // The window keeps showing the last frame until another is presented.
    renderer().setSkipsRepeatedFrames(true);

    Controls controls;
    for (FrameClock clock;;) {
        const double seconds = clock.awaitFrame(director().frameInterval());
        if (!handleEvents(engine, window, controls))
            return;
        renderer().setSurfacePixels(window.pixels());
        director().step(seconds);
        if (director().draw())
            window.present();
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
