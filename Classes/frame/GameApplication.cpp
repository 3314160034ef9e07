#include "Classes/frame/GameApplication.h"

#include "Classes/frame/Fonts.h"
#include "Classes/frame/GlobalGameState.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"

namespace wobbly {

void GameApplication::didFinishLaunching() {
    game = {};
    const Size surface = renderer().surfacePixels();
    logDebug("SCREEN SIZE {:f} {:f}", surface.width, surface.height);
    if (surface.width == 854) {
        game.xolo = true;
        logDebug("XOlo");
    }
    renderer().setWindowSize(window);
    installFonts();

    director().setFrameInterval(1.0 / 60);
    director().runWithScene(make<Scene>(make<Layer>()));
}

void GameApplication::didEnterBackground() {
    director().stopAnimation();
    audio().pauseAllEffects();
    audio().pauseMusic();
}

void GameApplication::willEnterForeground() {
    director().startAnimation();
    audio().resumeAllEffects();
    audio().resumeMusic();
}

} // namespace wobbly
