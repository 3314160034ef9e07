/*
 * Drives the title screen through its opening pan, its buttons and the back key. The results are
 * read from the host's list of calls, the recorded sounds and volumes, and the global game state.
 * Reading the sounds with heard() also empties the record, so a bare call before a tap discards
 * what came earlier.
 */
#include "Classes/screens/MainScreen.h"

#include "tests/support/Routes.h"

#include <set>

namespace wobbly {
namespace {

constexpr std::string_view playButton = "Morsk_Mainscreen_play.png";
constexpr std::string_view logo = "Morsk_Mainscreen_Tmorvitlaqueb.png";
constexpr std::string_view smoke = "smokeCarBroken.plist";

class TitleIntro : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, TitleIntro, frameRates());

TEST_P(TitleIntro, PansFromTheHouseToTheButtonsAndPlayEntersTheHouse) {
    Player play({.fps = GetParam()});
    EXPECT_THAT(play.host().calls, ElementsAre("showMore", "getAd", "adshow", "mainScreenTrue", "showMore",
                                               "call_multilang 10", "hideMore"));
    EXPECT_EQ(play.host().sound.music, "MAIN SCREEN.mp3");
    play.tapOn("Rewards_CLOSE.png");
    play.wait(1.3);
    play.shot("title-garden");
    EXPECT_TRUE(play.sees("Morsk_Mainscreen_house.png") && play.sparkling(smoke));
    EXPECT_FALSE(play.sees(playButton));

    play.heard();
    // With the wait above, 1.3 + 4.8 = 6.1 seconds have passed. ElementsAre demands exactly one
    // sound, so a click from the button would fail the check.
    play.wait(4.8);
    play.tapOn(playButton);
    EXPECT_THAT(play.heard(), ElementsAre("morvitlaqueb.mp3")) << "no button works while the picture pans";

    play.wait(3.5);
    EXPECT_FALSE(play.sees("Morsk_Mainscreen_house.png") || play.sparkling(smoke));
    EXPECT_NEAR(play.find("Morsk_Mainscreen_Tnail.png").y, 1310 - 780 - 24, 0.1);
    play.tapOn(playButton);
    EXPECT_THAT(play.heard(), testing::IsSupersetOf({"Other Button.mp3", "play button.mp3"}));
    EXPECT_EQ(play.scene(), "LevelScreen");
}

TEST(Title, PlayMayBringAnyFamily) {
    Player play({.fps = 20});
    // A set drops repeats and iterates in the enum's order, so the check at the end wants exactly
    // these four families in rising order. If they were equally likely, twenty visits would miss a
    // given one with a chance of 0.75 to the power of 20, about 0.3 percent.
    std::set<Family> families;
    for (int visit = 0; visit < 20; ++visit) {
        play.open(MainScreen::scene);
        reachTitleButtons(play);
        play.tapOn(playButton);
        families.insert(game.Character_Selected);
    }
    EXPECT_THAT(families, ElementsAre(Family::hippo, Family::cow, Family::bear, Family::elephant));
}

TEST(Title, ItForgetsTheHousesProgress) {
    Player play;
    // Set away from their starting values, so that the checks below cannot pass unless the title
    // resets them.
    game.View4_Done = Progress::celebrated;
    game.pahse25_complated = Progress::roomCelebrated;
    game.IsFirstRun = false;
    play.open(MainScreen::scene);
    EXPECT_EQ(game.View4_Done, Progress::toDo);
    EXPECT_EQ(game.pahse25_complated, Progress::toDo);
    EXPECT_TRUE(game.IsFirstRun);
}

TEST(Title, TheSoundButtonSilencesThisTitleAndTheNext) {
    Player play;
    const rehearse::SoundRecorder& sound = play.host().sound;
    EXPECT_FLOAT_EQ(sound.musicVolume, 0.3);
    reachTitleButtons(play);
    play.tapOn("Morsk_Mainscreen_sound-on.png");
    play.shot("title-silent");
    EXPECT_EQ(sound.musicVolume + sound.effectsVolume, 0);

    play.open(MainScreen::scene);
    reachTitleButtons(play);
    EXPECT_EQ(sound.musicVolume + sound.effectsVolume, 0);
    play.tapOn("Morsk_Mainscreen_sound-off.png");
    EXPECT_FLOAT_EQ(sound.musicVolume, 0.3);
    EXPECT_EQ(sound.effectsVolume, 1);
}

TEST(Title, TheLogoSaysTheNameAtMostEveryTwoSeconds) {
    Player play;
    reachTitleButtons(play);
    play.heard();
    for (int second = 0; second < 4; ++second) {
        play.tapOn(logo);
        // The taps fall about 1.1 seconds apart. Those at 0 and 2.2 seconds are heard, while those
        // at 1.1 and 3.3 come too soon after them and stay silent.
        EXPECT_EQ(play.heard().size(), second % 2 == 0 ? 1U : 0U);
        play.wait(1.1);
    }
}

TEST(Title, TheBackKeyClosesTheMiniGameMenuBeforeItGoesToTheHost) {
    Player play;
    reachMiniGameMenu(play, Route::titleMenu);
    play.back();
    play.wait(1);
    EXPECT_FALSE(game.isminilevel_open || game.minigame);
    EXPECT_THAT(play.host().calls, Not(Contains("getInstance")));
    play.back();
    EXPECT_EQ(play.host().calls.back(), "getInstance");

    play.tapOn("Morsk_Mainscreen_mini-game.png");
    EXPECT_TRUE(game.isminilevel_open);
}

} // namespace
} // namespace wobbly
