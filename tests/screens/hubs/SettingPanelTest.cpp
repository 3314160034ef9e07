/*
 * Drives the settings drawer with a simulated player in the hub rooms and reads the outcome from
 * the screen, the sound volumes, the saved pictures and the log. The tests bring up a room with
 * pullOutIn or visit and mostly go on through press, which lets 0.6 seconds pass after each tap.
 * Where the moment right after a tap matters, they call tapOn directly instead.
 */
#include "Classes/screens/hubs/View8.h"
#include "Classes/screens/hubs/phase13_main.h"
#include "Classes/screens/hubs/phase_17.h"
#include "Classes/screens/hubs/phase_23.h"
#include "engine/core/Files.h"
#include "tests/screens/hubs/HubVisit.h"

#include <filesystem>

namespace wobbly {
namespace {

constexpr std::string_view buttons[] = {"setting_home.png", "setting_sound-on.png", "setting_camera.png",
                                        "setting_multy.png", "setting_mini-games.png"};

class Drawer : public testing::Test {
protected:
    void pullOutIn(SceneFactory hub) {
        visit(play, hub);
        press("setting_knob.png");
    }

    void press(std::string_view button) {
        play.tapOn(button);
        play.wait(0.6);
    }

    Player play;
};

TEST_F(Drawer, ItOpensAndShutsInEveryRoomAndKeepsTapsFromWhatItCovers) {
    for (SceneFactory hub : {View8::scene, phase13_main::scene, phase_17::scene, phase_23::scene}) {
        pullOutIn(hub);
        SCOPED_TRACE(play.scene());
        for (std::string_view button : buttons)
            EXPECT_TRUE(play.sees(button)) << button;
        // With the drawer out this tap must have no effect: the loading picture would show that
        // the room had taken it.
        play.tap({892, 305});
        EXPECT_FALSE(play.sees("Loading_bg-ipad.png"));
        play.shot("drawer-" + play.scene());

        press("setting_knob.png");
        for (std::string_view button : buttons)
            EXPECT_FALSE(play.sees(button)) << button;
    }
}

TEST_F(Drawer, SoundGoesOffAndOnAndTheTitleKnows) {
    pullOutIn(View8::scene);
    press("setting_sound-on.png");
    EXPECT_EQ(play.host().sound.effectsVolume, 0);
    EXPECT_EQ(play.host().sound.musicVolume, 0);
    // The button changes its picture with the state, so the second press has to look for the other
    // name.
    press("setting_sound-off.png");
    EXPECT_EQ(play.host().sound.effectsVolume, 1);

    // Leaves the sound off on the way home, so the title screen has to show a state that was set
    // elsewhere.
    press("setting_sound-on.png");
    press("setting_home.png");
    EXPECT_EQ(play.scene(), "MainScreen");
    EXPECT_THAT(play.where("Morsk_Mainscreen_sound-off.png"), Not(IsEmpty()));
}

TEST_F(Drawer, EachScreenshotIsANewPictureOfTheRoomWithoutTheDrawer) {
    visit(play, phase_17::scene);
    // Taken before the drawer comes out, to be the measure for the photos below.
    const Image room = play.screen();
    press("setting_knob.png");
    press("setting_camera.png");
    // The second press has to write a file of its own, Screenshot_2.png, and leave the first one
    // in place.
    press("setting_camera.png");

    for (const char* name : {"Screenshot_1.png", "Screenshot_2.png"}) {
        const auto photo = Image::decodePng(readFile(files().writablePath(name)).value_or(""));
        ASSERT_TRUE(photo) << name;
        EXPECT_EQ(photo->width, room.width);
        EXPECT_TRUE(photo->opaque());
        for (GridPoint point : {GridPoint{950, 480}, {200, 150}, {60, 700}})
            EXPECT_PRED3(similar, colorAt(*photo, point), colorAt(room, point), 12);
    }
}

TEST_F(Drawer, OnlyASavedScreenshotFlashes) {
    pullOutIn(phase_17::scene);
    constexpr GridPoint cabinet{200, 120};
    const Color usual = play.pixel(cabinet);
    // Not press, whose wait of 0.6 seconds would let the flash go by unseen.
    play.tapOn("setting_camera.png");
    EXPECT_PRED3(similar, play.pixel(cabinet), colors::white, 20);
    play.wait(0.5);

    // Without its directory the picture cannot be written. The pixel is then compared exactly, so
    // even a faint flash would fail.
    std::filesystem::remove_all(play.host().writableDirectory());
    play.tapOn("setting_camera.png");
    EXPECT_EQ(play.pixel(cabinet), usual);
    EXPECT_THAT(play.log(), Contains(testing::HasSubstr("cannot save")));
}

TEST_F(Drawer, TheLanguagePopupClosesOnTheBackKeyOrStartsOverInTheChosenLanguage) {
    pullOutIn(View8::scene);
    press("setting_multy.png");
    play.shot("drawer-languages");
    play.back();
    EXPECT_FALSE(play.sees("Language_1.png"));

    press("setting_multy.png");
    press("Language_1.png");
    EXPECT_EQ(play.scene(), "MainScreen");
    EXPECT_EQ(game.LanguageID, Language::french);
}

TEST_F(Drawer, TheMiniGameMenuShieldsTheRoomEvenWhileItGrows) {
    pullOutIn(phase13_main::scene);
    play.tapOn("setting_mini-games.png");
    // No time passes by request after the menu is tapped open, so this tap on the room and the
    // next on the drawer's home button come while it grows.
    play.tap({140, 240});
    play.tapOn("setting_home.png");
    play.wait(2.6);
    EXPECT_EQ(play.scene(), "phase13_main");
    EXPECT_FALSE(play.sees("Loading_bg-ipad.png"));
    play.shot("drawer-mini-games");
    press("minigame_Bicycle_level.png");
    EXPECT_EQ(play.scene(), "Bicycle_Playarea");
}

TEST_F(Drawer, ItTakesNoTapsUnderTheLoadingCover) {
    pullOutIn(phase13_main::scene);
    // Looked up while the button is in plain view, since the next tap brings up the loading cover.
    const GridPoint home = play.find("setting_home.png");
    play.tap({280, 300});
    play.tap(home);
    EXPECT_EQ(play.scene(), "phase13_main");
}

} // namespace
} // namespace wobbly
