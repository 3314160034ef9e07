/*
 * Checks which values a first launch stores and a later one leaves alone, which width sets the
 * xolo flag, and that time and sound stand still in the background.
 */
#include "engine/core/Store.h"
#include "tests/support/Player.h"

namespace wobbly {
namespace {

TEST(StartUp, TheFirstLaunchSavesItsDefaultsAndLaterOnesKeepWhatIsThere) {
    const rehearse::TemporaryDirectory saves;
    {
        const Player play({.date = {2025, 1, 30}, .dataDirectory = saves.path()});
        EXPECT_EQ(play.scene(), "MainScreen");
        EXPECT_EQ(game.RemainingMinigameToPlay, 6);
        store().setInt("TotalCoinsInGame", 70);
        // Differs from the default of 6, so a second launch that wrote its defaults again would be
        // noticed.
        store().setInt("RemainingMinigameToPlay", 4);
        store().flush();
    }
    Player play({.date = {2026, 7, 9}, .dataDirectory = saves.path()});
    // From 30 January the cards 0 to 4 fall on the 30th, the 31st and the 1st to 3rd, so the 31st
    // holds 1 and the 3rd holds 4. The new date must not move them.
    const std::pair<const char*, int> stored[] = {
        {"isGameLaunchFirstTime", 1}, {"RewardDate", 30}, {"RewardMonth", 1}, {"RewardYear", 2025},
        {"isEnabled31", 1},           {"isEnabled1", 2},  {"isEnabled3", 4},  {"isEnabled10", 0},
    };
    for (const auto& [key, value] : stored)
        EXPECT_EQ(store().getInt(key), value) << key;
    play.wait(7);
    EXPECT_THAT(play.texts(), testing::UnorderedElementsAre("70", "4"));
}

TEST(StartUp, OnlyASurface854WideIsXolo) {
    for (const int width : {853, 854, 855}) {
        const Player play({.width = width, .height = 480});
        EXPECT_EQ(game.xolo, width == 854);
    }
}

TEST(StartUp, TheBackgroundHoldsTheGameAndItsSound) {
    Player play;
    play.frame();
    play.engine().enterBackground();
    EXPECT_TRUE(play.host().sound.musicPaused && play.host().sound.effectsPaused);
    // The same three seconds that change nothing here are enough to clear the picture once the
    // game is in front again.
    play.wait(3);
    EXPECT_TRUE(play.sees("Morsk_Mainscreen_tv.png"));

    play.engine().enterForeground();
    EXPECT_FALSE(play.host().sound.musicPaused || play.host().sound.effectsPaused);
    play.wait(3);
    EXPECT_FALSE(play.sees("Morsk_Mainscreen_tv.png"));
}

} // namespace
} // namespace wobbly
