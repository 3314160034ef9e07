/*
 * Starts the game and pauses and resumes it with the app. Launching resets the shared state,
 * prepares window, fonts and store, loads coins and language, and only then runs the title scene,
 * which can rely on them.
 */
#include "Classes/frame/GameApplication.h"

#include "Classes/frame/Fonts.h"
#include "Classes/frame/GlobalGameState.h"
#include "Classes/frame/KOVRewards.h"
#include "Classes/frame/KovMultiLanguage.h"
#include "Classes/frame/RewardDays.h"
#include "Classes/frame/TitleScene.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"

namespace wobbly {
namespace {

/// In pixels.
constexpr float xoloWidth = 854;

/// Despite its name, true once the first launch is over.
constexpr std::string_view launchedKey = "isGameLaunchFirstTime";

/// One flush writes them all, so a launch that is cut short cannot leave half a reward plan behind.
void writeFirstLaunchDefaults() {
    // The last mini-game's number serves as their count, 6, so a new one must go at the end of the
    // enum and be named here.
    constexpr int miniGames = static_cast<int>(MiniGame::jellies);
    for (int number = 1; number <= miniGames; ++number)
        store().setInt(fmt::format("RemainingMiniGameToPlay_{}", number), 0);
    store().setInt("RemainingMinigameToPlay", miniGames);
    store().setInt("TotalCoinsInGame", 0);
    planRewardDays(CCDate::createWithCurrentTime());
    // Set along with the defaults, so that later launches leave the saved coins and reward days
    // alone.
    store().setBool(launchedKey, true);
    store().flush();
}

} // namespace

void GameApplication::didFinishLaunching() {
    // Must come first, as it would wipe the fields filled in below.
    game = {};
    const Size surface = renderer().surfacePixels();
    logDebug("SCREEN SIZE {:f} {:f}", surface.width, surface.height);
    if (surface.width == xoloWidth) {
        game.xolo = true;
        logDebug("XOlo");
    }
    renderer().setWindowSize(window);
    installFonts();

    // The defaults go in before loadCoins reads the balance.
    if (!store().getBool(launchedKey))
        writeFirstLaunchDefaults();
    game.totalGameCoin = KOVRewards::loadCoins();
    game.LanguageID = preferredLanguage();

    director().setFrameInterval(1.0 / 60);
    logDebug("App dele");
    director().runWithScene(titleScene());
}

void GameApplication::didEnterBackground() {
    // Entering the foreground undoes these three steps in the same order.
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
