/*
 * Shows a stall with a close button and one large button, whose caption is picked by the game's
 * language. Both buttons end in ActionOnButton(), which plays the click and then either closes the
 * popup or opens the mini-games above it. The back key closes without a click.
 */
#include "Classes/screens/shop/Shop_Level.h"

#include "Classes/frame/Fonts.h"
#include "Classes/screens/MiniGame_LevelScreen.h"
#include "engine/core/Log.h"

namespace wobbly {
namespace {

/// In the order of `Language`, up to English.
constexpr std::string_view translations[] = {
    "玩迷你遊戲",  "Jouer Mini Jeux",    "Spielen Sie Mini-Spiele", "Juega Mini Juegos",   "Играть в мини-игры",
    "미니 게임을", "ミニゲームをプレイ", "Speel mini-games",        "لعب الألعاب البسيطة", "मिनी खेल खेलते हैं",
};

constexpr Prop playButton{"play-mini-game.png", {520, 415}};
constexpr float captionWidth = 300;
constexpr TextStyle englishStyle{.font = fonts::plain, .size = 30, .maxWidth = captionWidth};
constexpr TextStyle translatedStyle{.font = fonts::plainCapital, .size = 25, .maxWidth = captionWidth};
constexpr int miniGameMenuZ = 100001;

} // namespace

Shop_Level::Shop_Level() : Stall(game.isPopupOpen) {}

void Shop_Level::init() {
    buildStall({.stall = {512, 393}, .coinPlate = {"main_coin.png", {517, 578}}, .balance = {523, 578}},
               [this] { ActionOnButton(Button::close); });
    addButton(*this, playButton, [this] { ActionOnButton(Button::playMiniGames); });
    addCaption();
}

void Shop_Level::addCaption() {
    // The table has ten entries, so 0 to 9 pick a translation and from 10 on the English caption
    // is used; the same test keeps the index inside the table.
    const auto language = static_cast<std::size_t>(game.LanguageID);
    if (language < std::size(translations))
        addLabel(*this, translations[language], translatedStyle, playButton.at);
    else
        addLabel(*this, "Play Mini Games", englishStyle, grid(528, 415));
}

void Shop_Level::ActionOnButton(Button button) {
    playClick();
    if (button == Button::close) {
        close();
        return;
    }
    // Marks the visit as coming from the shop, where the settings drawer clears the same flag. The
    // popup is not closed, so it is still there beneath the menu.
    game.isComeFromToolsShopScreen = true;
    game.mini = add(MiniGame_LevelScreen::create(game.isPopupMInigameOpen), miniGameMenuZ);
}

void Shop_Level::backKey() {
    logDebug("SHopppp level..");
    close();
}

} // namespace wobbly
