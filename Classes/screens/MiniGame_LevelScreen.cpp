/*
 * Builds the popup menu of the mini-games and starts the one whose picture is tapped. A single
 * table of cards drives the buttons, the reset of the games and the start of a game. Building the
 * menu clears the guard of each game and turns its help on. Starting a game sets its guard, so a
 * further tap on that button does nothing while the guard stays set. The game's scene is pushed
 * over the menu; the close button and the back key both leave through dismiss().
 */
#include "Classes/screens/MiniGame_LevelScreen.h"

#include "Classes/frame/Props.h"
#include "Classes/frame/TouchLog.h"
#include "Classes/frame/demoClass.h"
#include "Classes/minigames/Bicycle_Playarea.h"
#include "Classes/minigames/Boo_Slide.h"
#include "Classes/minigames/Bubblel_Shooter.h"
#include "Classes/minigames/Matching.h"
#include "Classes/minigames/ShootTheJelly_Playarea.h"
#include "Classes/minigames/SumOn_Playarea.h"
#include "Classes/screens/MiniGameBadge.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/scene/Director.h"

namespace wobbly {
namespace {

struct GameCard {
    MiniGame id;
    SceneFactory scene;
    std::string_view helpKey;
    std::string_view picture;
    GridPoint at;
};

constexpr GameCard cards[] = {
    {MiniGame::slidingBlock, Boo_Slide::scene, "SlidingHelp", "minigame_boo-slide_level.png", {225, 500}},
    {MiniGame::colourPile, Matching::scene, "MatchingHelp", "minigame_matching_level.png", {510, 500}},
    {MiniGame::bicycle, Bicycle_Playarea::scene, "BicycleHelp", "minigame_Bicycle_level.png", {795, 500}},
    {MiniGame::balloons, Bubblel_Shooter::scene, "BubbleHelp", "minigame_balloon_level.png", {225, 250}},
    {MiniGame::numberSum, SumOn_Playarea::scene, "SumOnHelp", "minigame_sumone_level.png", {510, 250}},
    {MiniGame::jellies,
     ShootTheJelly_Playarea::scene,
     "ShootJellyHelp",
     "minigame_ShootTheJellys_level.png",
     {795, 250}},
};

constexpr Prop backdrop{"Complete_PopupBg.png", gridCentre};
// Both axes take the grid's vertical scale, so the board keeps its shape, but for the slight
// stretch from 1.1 to 1.12, whatever the window's proportions.
constexpr Prop board{"MiniGameLevel_minigame_levelscreen.png", gridCentre, 0, {1.1 * gridScale.y, 1.12 * gridScale.y}};
constexpr Prop closeButton{"MiniGameLevel_close.png", {100, 690}, 0, evenScale};
constexpr int overScreenZ = 101;

/// Two clicks at once make this menu's buttons louder than others.
void playLoudClick() {
    playClick();
    playClick();
}

/// Every game starts afresh from a new menu, with its help showing.
void prepareGames() {
    for (const GameCard& card : cards) {
        game.guard(card.id) = 0;
        store().setBool(card.helpKey, true);
    }
    SumOn_Playarea::forgetGame();
    store().flush();
}

void startGame(const GameCard& card) {
    if (game.guard(card.id) != 0)
        return;
    MiniGameBadge::markOpened(card.id);
    game.guard(card.id) = 1;
    demoClass::KOVPromotion_HideMoreButton();
    playLoudClick();
    director().pushScene(card.scene());
}

} // namespace

// The menu starts at scale 0, away from its resting place by the given offset, and both actions
// end together after half a second at the parent's origin and full size.
MiniGame_LevelScreen* MiniGame_LevelScreen::popUpOver(Node& screen, Vec2 from) {
    MiniGame_LevelScreen* menu = screen.add(create(game.isminilevel_open), overScreenZ);
    menu->setPosition(from);
    menu->setScale(0);
    menu->run(together(eased(Ease::backOut, moveTo(0.5, {})), scaleTo(0.5, 1)));
    return menu;
}

void MiniGame_LevelScreen::init() {
    demoClass::setMainScreen(false);
    // In the house the ad waits for dismiss(); over other screens it comes as the menu opens.
    if (game.Running_view != Screen::house)
        demoClass::ShowIadFullScreenAd();
    logDebug("{}", static_cast<int>(game.Running_view));
    takeTouchesOneByOne({});
    setTouchEnabled(true);
    demoClass::KOVPromotion_HideMoreButton();

    addButton(*this, backdrop);
    addProp(*this, board);
    // The handler may keep a reference to its card, because the table is static and outlives the
    // menu.
    for (const GameCard& card : cards)
        addButton(*this, {card.picture, card.at}, [&card] { startGame(card); });
    addButton(*this, closeButton, [this] { dismiss(); });
    prepareGames();
}

void MiniGame_LevelScreen::ccTouchEnded(const Touch& touch) {
    logLift(touch);
}

void MiniGame_LevelScreen::dismiss() {
    if (game.Running_view == Screen::title)
        demoClass::setMainScreen(true);
    else if (game.Running_view == Screen::house)
        demoClass::ShowIadFullScreenAd();
    playLoudClick();
    close();
    demoClass::KOVPromotion_ShowMoreButton();
}

} // namespace wobbly
