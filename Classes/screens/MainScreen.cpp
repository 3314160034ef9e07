/*
 * Sets up the title screen and its opening show, then waits for a tap. `init` resets the session's
 * state, builds the scenery inside `content_`, and starts a pan and a timed chain: `Title_Effects`
 * sets the pulleys, buttons and logo going, and the last blow on the nail leads to
 * `TitleWheelEffect`. Taps are turned into `content_` coordinates before they are matched with the
 * logo and the buttons. What the player chooses, such as the sound setting, is written to the
 * shared `game`.
 */
#include "Classes/screens/MainScreen.h"

#include "Classes/frame/KOVRewards.h"
#include "Classes/frame/LabelCoins.h"
#include "Classes/frame/LanguageSelection.h"
#include "Classes/frame/RewardBurst.h"
#include "Classes/frame/TitleScene.h"
#include "Classes/frame/Volume.h"
#include "Classes/frame/demoClass.h"
#include "Classes/screens/MiniGameBadge.h"
#include "Classes/screens/MiniGame_LevelScreen.h"
#include "Classes/screens/house/LevelScreen.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/scene/Director.h"

namespace wobbly {
namespace {

constexpr int rewardsZ = 10000;
constexpr int languagesZ = 100000;

struct Cloud {
    Prop prop;
    double seconds;
    GridPoint to;
};

constexpr Cloud highClouds[] = {
    {{"Morsk_Mainscreencloud.png", {900, 766}}, 2.5, {-100, 766}},
    {{"Morsk_Mainscreencloud.png", {700, 700}}, 3.5, {-100, 766}},
    {{"Morsk_Mainscreencloud.png", {1200, 800}}, 4, {-100, 766}},
};
constexpr Cloud lowCloud{{"Morsk_smoke-cloud.png", {900, 450}}, 3.5, {-200, 450}};

constexpr Prop furniture[] = {
    {"Morsk_Mainscreen_bedd.png", {539, 106}}, {"Morsk_Mainscreen_chair.png", {721, 122}},
    {"Morsk_Mainscreen_lamp.png", {790, 168}}, {"Morsk_Mainscreen_rope.png", {545, 250}},
    {"Morsk_Mainscreen_sidi.png", {382, 153}}, {"Morsk_Mainscreen_tv.png", {285, 130}},
};

/// One picture serves for all the straight belts, turned and stretched.
constexpr Prop belt(GridPoint at, float rotation, float stretch = 1) {
    return {.picture = "Morsk_Mainscreen_Rope7.png",
            .at = at,
            .scale = {gridScale.x, gridScale.y * stretch},
            .rotation = rotation};
}

constexpr Prop belts[] = {
    {"Morsk_Mainscreen_Rope1.png", {143, 1245}},
    {"Morsk_Mainscreen_Rope2.png", {897, 1206}},
    {"Morsk_Mainscreen_Rope3.png", {917, 1426}},
    belt({774, 1499}, 100, 1.5),
    {.picture = "Morsk_Mainscreen_Rope5.png", .at = {411, 1505}, .rotation = -5},
    belt({212, 1006}, 70),
    belt({429, 1025}, 100),
    belt({692, 1027}, 90, 1.7),
};

constexpr Prop pulleys[] = {
    {"Morsk_Mainscreen_gheer-wheel1.png", {175, 1469}, 0, evenScale},
    {"Morsk_Mainscreen_gheer-wheel2.png", {895, 1412}, 0, evenScale},
    {"Morsk_Mainscreen_gheer-wheel3.png", {939, 1461}, 0, evenScale},
    {"Morsk_Mainscreen_Tgher-wheel-4.png", {638, 1517}, 0, evenScale * 0.6},
};

constexpr Vec2 buttonScale = evenScale * 0.9;
constexpr std::string_view soundOn = "Morsk_Mainscreen_sound-on.png";
constexpr std::string_view soundOff = "Morsk_Mainscreen_sound-off.png";

void forgetProgress() {
    game.IsFirstRun = true;
    game.scrow_check = false;
    for (const ProgressFlag& progress : progressFlags)
        game.progress(progress.task) = Progress::toDo;
}

void addCloud(Node& parent, const Cloud& cloud) {
    addProp(parent, cloud.prop)->run(moveTo(cloud.seconds, cloud.to));
}

/// Stands a button upright and starts its endless turning from there.
void spin(Node& button) {
    // A tap can call this on a button that is already turning. Without the reset, one stopped at
    // 200 degrees would begin its new turn from there.
    button.setRotation(0);
    button.runAlone(repeatForever(rotateBy(3.5, 360)));
}

/// The logo swells and settles, and ends up unstretched.
Action pulse(float swell) {
    // With a swell of 1.1 it grows to 1.1 times `gridScale.y`, shrinks back to `gridScale.y`,
    // rests for five seconds and begins again.
    constexpr double seconds = gridScale.x;
    return repeatForever(
        sequence(scaleTo(swell * seconds, swell * gridScale.y), scaleTo(seconds, gridScale.y), delay(5)));
}

void logTitleTouch(const Touch& touch) {
    logDebug("scalefactorx*{:.0f},scalefactory*{:.0f}", touch.location.x, touch.location.y);
}

} // namespace

Ptr<Scene> titleScene() {
    return MainScreen::scene();
}

void MainScreen::init() {
    logDebug("Main Screen");
    demoClass::KOVPromotion_ShowMoreButton();
    demoClass::show_ad();
    demoClass::setMainScreen(true);
    setBackKeyEnabled(true);

    game.Running_view = Screen::title;
    // The count must be loaded before the badge is added, as the badge takes from it and stores
    // the result.
    game.RemainingMinigameToPlay = store().getInt("RemainingMinigameToPlay");
    forgetProgress();
    demoClass::KOVPromotion_ShowMoreButton();

    audio().stopMusic();
    audio().playMusic("MAIN SCREEN.mp3");
    scheduleOnce(&MainScreen::first_sound, 3);

    content_ = add(make<Layer>());
    // The pictures move down by 780, so the view seems to climb. With the delay it takes 6.5
    // seconds, so `Title_Effects`, due at 5, begins while the last 1.5 are still running.
    content_->run(lockedFor(sequence(delay(1.5), moveTo(5, grid(0, -780)))));
    addGarden();
    // The sound picture and the badge below need the buttons made here.
    addMachine();
    demoClass::setPopupLanguage(game.LanguageID);
    showSoundState();
    MiniGameBadge::addTo(*miniGamesButton_);

    if (takeRewardOffer(CCDate::createWithCurrentTime())) {
        logDebug("Main Screen8");
        add(KOVRewards::create(), rewardsZ);
    }
    add(LabelCoins::create(), LabelCoins::layerZ);
    scheduleOnce(&MainScreen::Title_Effects, 5);
    logDebug("Main Screen end");
}

void MainScreen::addGarden() {
    addProp(*content_, {"Morsk_Mainscreenbg.png", {511, 766}});
    for (const Cloud& cloud : highClouds)
        addCloud(*content_, cloud);

    Sprite* house = addProp(*content_, {"Morsk_Mainscreen_house.png", {512, 321}});
    // The smoke is a child of the house, so this point is in the house's own measure: about a
    // third along the width, at the top edge. A picture 500 wide gives 170.
    const Vec2 chimney{house->contentSize().width * 0.34f, house->contentSize().height};
    smoke_ = addParticles(*house, "smokeCarBroken.plist", chimney);
    addCloud(*content_, lowCloud);

    // The two turns cancel out, so a piece is back at its starting angle after each round of 1.3
    // seconds.
    for (const Prop& piece : furniture)
        addProp(*content_, piece)->run(repeatForever(sequence(rotateBy(0.4, -3), rotateBy(0.4, 3), delay(0.5))));
}

void MainScreen::addMachine() {
    addProps(*content_, belts);
    for (const Prop& pulley : pulleys)
        pulleys_.push_back(addProp(*content_, pulley));
    miniGamesButton_ = addProp(*content_, {"Morsk_Mainscreen_mini-game.png", {324, 1047}, 0, buttonScale});
    languageButton_ = addProp(*content_, {"Morsk_Mainscreen_multy.png", {550, 1013}, 0, buttonScale});
    playButton_ = addProp(*content_, {"Morsk_Mainscreen_play.png", {898, 1036}, 0, buttonScale});
    // This picture is provisional: `init` calls `showSoundState` afterwards to put up the one that
    // fits the flag.
    soundButton_ = addProp(*content_, {soundOn, {120, 968}, 0, buttonScale});
    emblem_.build(*content_, 1294);
}

void MainScreen::showSoundState() {
    applySoundFlag();
    soundButton_->setPicture(game.sound_flag ? soundOn : soundOff);
}

void MainScreen::first_sound() {
    playEffect("morvitlaqueb.mp3");
}

void MainScreen::Title_Effects() {
    // The turns add up to zero, and each pair takes a second, the same as one blow: the nail waits
    // half a second while the hammer swings out, then sinks by 12 as it swings back. Two blows
    // drive it 24 deep.
    emblem_.hammer->run(sequence(rotateBy(0.5, -15), rotateBy(0.5, 15), rotateBy(0.5, -20), rotateBy(0.5, 20)));
    const Action blow = sequence(delay(0.5), moveBy(0.5, grid(0, -12)));
    emblem_.nail->run(sequence(repeat(blow, 2), call([this] { TitleWheelEffect(); })));
    for (Sprite* pulley : pulleys_)
        pulley->run(gearTurning());
    for (Sprite* button : {miniGamesButton_, languageButton_, playButton_, soundButton_})
        spin(*button);
    emblem_.rockTools();
    emblem_.logo->run(pulse(1.04));
}

void MainScreen::TitleWheelEffect() {
    emblem_.turnGears();
    smoke_->stop();
}

void MainScreen::ccTouchesBegan(const Touch& touch) {
    logDebug("MAIn Screen Touch Began");
    if (coveredByPopup(*this))
        return;
    // The pan has moved `content_`, so a window point no longer matches the places given to
    // `addProp`: the play button, at height 1036, is seen at 256.
    const Vec2 point = content_->windowToLocal(touch.location);
    // The first match wins. While the logo is busy it is passed over, and the tap can still reach
    // a button.
    if (!logoBusy_ && emblem_.logo->contains(point))
        tapLogo();
    else if (soundButton_->contains(point))
        toggleSound();
    else if (languageButton_->contains(point))
        openLanguages();
    else if (playButton_->contains(point))
        PlayCall();
    else if (miniGamesButton_->contains(point))
        openMiniGames();
}

void MainScreen::ccTouchesMoved(const Touch& touch) {
    logTitleTouch(touch);
}

void MainScreen::ccTouchesEnded(const Touch& touch) {
    logTitleTouch(touch);
}

void MainScreen::keyBackClicked() {
    if (coveredByPopup(*this))
        return;
    demoClass::getInstance();
    logDebug("Back Key Click");
}

void MainScreen::tapLogo() {
    emblem_.logo->run(pulse(1.1));
    // For two seconds further taps on the logo are ignored, so its sound is not started over
    // itself.
    logoBusy_ = true;
    first_sound();
    scheduleOnce(&MainScreen::fun_resetTitle, 2);
}

void MainScreen::toggleSound() {
    // The click comes before the switch, so it is played under the old setting.
    playClick();
    game.sound_flag = !game.sound_flag;
    showSoundState();
}

void MainScreen::openLanguages() {
    playClick();
    spin(*languageButton_);
    game.multi = add(LanguageSelection::create(), languagesZ);
}

void MainScreen::openMiniGames() {
    playClick();
    spin(*miniGamesButton_);
    game.isComeFromToolsShopScreen = false;
    game.minigame = MiniGame_LevelScreen::popUpOver(*this);
}

void MainScreen::PlayCall() {
    logDebug("MAIn Screen Touch Began2");
    endTouches();
    playClick();
    playEffect("play button.mp3");
    // The family, drawn from 1 to 4, is set before `LevelScreen::scene` makes the next scene.
    game.Character_Selected = static_cast<Family>(dice().between(1, 4));
    director().replaceScene(LevelScreen::scene());
}

} // namespace wobbly
