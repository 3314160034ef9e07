/*
 * Runs the house screen: it builds the rooms and buttons, then turns touches into button presses,
 * carousel turns or taps on things in the rooms. Buttons answer when a touch begins, swipes and
 * taps when it ends. A tap on a broken object opens its task if the room is bought, and the shop
 * otherwise. Two timers run alongside, one for the dripping shower and one that clears the locks
 * of bought rooms.
 */
#include "Classes/screens/house/LevelScreen.h"

#include "Classes/frame/LabelCoins.h"
#include "Classes/frame/LanguageSelection.h"
#include "Classes/frame/demoClass.h"
#include "Classes/screens/MainScreen.h"
#include "Classes/screens/MiniGameBadge.h"
#include "Classes/screens/MiniGame_LevelScreen.h"
#include "Classes/screens/house/Celebrations.h"
#include "Classes/screens/house/Intros.h"
#include "Classes/screens/house/RoomEffects.h"
#include "Classes/screens/shop/ShopScreenTools.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"

#include <utility>

namespace wobbly {
namespace {

// The depths rise from buttons to languages to shop, so that each popup covers the buttons.
constexpr int buttonZ = 10;
constexpr int languagesZ = 101;
constexpr int shopZ = 10001;
constexpr Vec2 buttonScale{meanScale, 1.2f * gridScale.y};

// Both parts are relative, so a second wobble with the signs turned round undoes the first. The
// mini-games button repeats such a pair endlessly without drifting from its pose.
Action wobble(float degrees, Vec2 skew) {
    return together(rotateBy(0.5, degrees), skewBy(0.5, skew));
}

} // namespace

void LevelScreen::init() {
    game.Running_view = Screen::house;
    demoClass::setMainScreen(false);
    audio().stopMusic();
    audio().playMusic("LEVEL SCREEN .mp3");
    demoClass::KOVPromotion_ShowMoreButton();

    // Must come before the celebrations, which are given the house, and before the carousel is
    // used, as its pointer is null until then.
    house_.build(*this);
    add(make<Celebrations>(house_));
    addButtons();
    add(LabelCoins::create(), LabelCoins::layerZ);

    const Action crash = call([this] { soundfirst(); });
    house_.carousel->watchArrivals([this, crash](Room room) { Allactions(house_, room, crash); });
    // Reads the flag and clears it in one step, so coming back to the house does not start the
    // tour again.
    if (std::exchange(game.IsFirstRun, false)) {
        house_.carousel->tour();
        lockTouches(0.1);
    }
    schedule(&LevelScreen::Generate_Drops, 1);
    schedule(&LevelScreen::InappChecking);
    // Called once directly, so that bought rooms lose their locks without waiting for the timer.
    InappChecking();
}

void LevelScreen::addButtons() {
    home_button = addProp(*this, {"setting_home.png", {950, 700}, buttonZ, buttonScale});
    minigames_button = addProp(*this, {"setting_mini-games.png", {750, 700}, buttonZ, buttonScale});
    minigames_button->run(repeatForever(sequence(wobble(5, {10, -5}), wobble(-5, {-10, 5}))));
    MiniGameBadge::addTo(*minigames_button);
    language_button = addProp(*this, {"setting_multy.png", {850, 700}, buttonZ, buttonScale});
}

// What the intros run as their crash. Besides making the noise, it turns on the back key.
void LevelScreen::soundfirst() {
    demoClass::ShowIadFullScreenAd();
    playEffect("ladder drop.mp3");
    setBackKeyEnabled(true);
}

// Repeats on a timer, so a room bought while the house is open loses its lock without the screen
// being rebuilt. The null test passes over the bedroom, which has no shade to park either.
void LevelScreen::InappChecking() {
    for (Room room : allRooms) {
        if (house_.room_locks[room] && isBought(room)) {
            park(*house_.room_shades[room]);
            park(*house_.room_locks[room]);
        }
    }
}

// Lets one drop fall each second, and stops by itself once the bath is no longer to do.
void LevelScreen::Generate_Drops() {
    if (game.progress(Task::bath) == Progress::toDo)
        dripFromShower(house_.page(Room::bathroom), 492, 42);
}

void LevelScreen::ccTouchesBegan(const Touch& touch) {
    const Vec2 point = touch.location;
    gesture_.begin(point);
    // Holds back the two buttons that open popups, so that a second popup is not opened over the
    // first.
    const bool mayPopUp = !coveredByPopup(*this);
    if (mayPopUp && minigames_button->contains(point))
        openMiniGames();
    else if (home_button->contains(point))
        leave();
    else if (mayPopUp && language_button->contains(point))
        openLanguages();
}

void LevelScreen::ccTouchesMoved(const Touch& touch) {
    gesture_.move(touch.location);
}

void LevelScreen::ccTouchesEnded(const Touch& touch) {
    // Taking the swipe comes first; the same touch is then tested as a tap.
    if (const auto direction = gesture_.takeSwipe())
        house_.carousel->turn(*direction);
    // A touch gets past a popup that is still growing.
    if (gesture_.isTapAt(touch.location) && !coveredByPopup(*this))
        routeTap(touch.location);
}

void LevelScreen::keyBackClicked() {
    if (!coveredByPopup(*this))
        leave();
}

// Objects come before locks, and a tap that hits neither does nothing. In a room not yet bought,
// an object leads to the shop just as the lock does.
void LevelScreen::routeTap(Vec2 tap) {
    if (const auto task = hotspotAt(house_, tap)) {
        demoClass::KOVPromotion_HideMoreButton();
        playClick();
        if (isBought(roomOf(*task)))
            openTask(*task);
        else
            openShop();
    } else if (lockAt(house_, tap)) {
        playClick();
        openShop();
    }
}

// The task's scene is pushed on top, so this screen and its house are still there when the task
// ends.
void LevelScreen::openTask(Task task) {
    game.guard(task) = 1;
    game.Running_view = Screen::task;
    director().pushScene(firstSceneOf(task)());
}

void LevelScreen::openMiniGames() {
    playClick();
    game.minigame1 = MiniGame_LevelScreen::popUpOver(*this, {window.height, window.width});
}

void LevelScreen::openLanguages() {
    playClick();
    game.lang1 = add(LanguageSelection::create(), languagesZ);
    // Grows from nothing to full size in a quarter of a second, during which touches can still get
    // past it.
    game.lang1->setScale(0);
    game.lang1->run(eased(Ease::exponentialOut, scaleTo(0.25, 1)));
}

void LevelScreen::openShop() {
    game.Shopscreen2 = add(ShopScreenTools::create(), shopZ);
}

// Replaces the scene instead of pushing one, so the next visit builds the house afresh.
void LevelScreen::leave() {
    endTouches();
    playClick();
    director().replaceScene(MainScreen::scene());
}

} // namespace wobbly
