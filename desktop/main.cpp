#include "Classes/frame/GameApplication.h"
#include "desktop/Controls.h"
#include "desktop/DesktopHost.h"
#include "desktop/Window.h"
#include "engine/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Typesetter.h"
#include "engine/scene/Director.h"

#include <cstdio>
#include <thread>
#include <utility>

namespace {

using namespace desktop;
using namespace engine;

/// Returns false when the player quits. While the window is minimised it sleeps here.
bool handleEvents(Engine& engine, const Window& window, Controls& controls) {
    for (SDL_Event event;;) {
        window.minimised() ? engine.enterBackground() : engine.enterForeground();
        if (!(window.minimised() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)))
            return true;
        if (event.type == SDL_QUIT)
            return false;
        controls.handle(event, window.size());
    }
}

void play(const Options& options) {
    if (options.verbose)
        setLogSink(logToStandardError);
    const std::jthread fontLookup = Typesetter::startFontLookup();
    Window window(options);
    DesktopHost host(options);
    Engine engine(host, window.pixels());
    engine.run(std::make_unique<wobbly::GameApplication>());

    Controls controls;
    bool firstFrame = true;
    for (FrameClock clock;;) {
        const double seconds = clock.awaitFrame(director().frameInterval());
        if (!handleEvents(engine, window, controls))
            return;
        renderer().setSurfacePixels(window.pixels());
        director().step(seconds);
        director().draw();
        window.present();
        // After the first frame, which would otherwise wait for it.
        if (std::exchange(firstFrame, false))
            window.setIcon(host.resourceDirectory() + "/wobbly-house.png");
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
