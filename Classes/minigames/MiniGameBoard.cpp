/*
 * Builds one set of parts and uses it twice: as a pause screen with close, restart and quit, and
 * as a result where quit is the one button left. The constructor makes the parts and hides the
 * whole; presses go to the callback as a Button value. Each call of showResult adds new rows and
 * removes none, so a second call would lay them over the first.
 */
#include "Classes/minigames/MiniGameBoard.h"

#include "Classes/frame/Fonts.h"
#include "Classes/frame/KOVRewards.h"
#include "Classes/frame/KovMultiLanguage.h"

namespace wobbly {
namespace {

constexpr TextStyle coinText{fonts::babycakes, 35, colors::black, {1, 1}, 76};
constexpr TextStyle buttonText{fonts::cars, 40, colors::black, {1, 1}, 230};
constexpr TextStyle titleText{fonts::cars, 50, colors::black, gridScale, 430};

constexpr float restartY = 490;
constexpr float resultQuitY = 210;
constexpr float scoreY = 475;
constexpr float bestY = 325;
/// In the button's own units, from its centre.
constexpr Vec2 iconOffset{-166, 0};

} // namespace

// The rules are kept by reference and read again for the result, so they must outlive the board.
// Each of the three buttons holds its own copy of the callback.
MiniGameBoard::MiniGameBoard(const MiniGameRules& rules, const std::function<void(Button)>& onPress) : rules_(rules) {
    addButton(*this, rules.look.backdrop);
    box_ = addProp(*this, {"Pausegame_Box.png", gridCentre});
    coinPlate_ =
        addProp(*this, {.picture = "Tool_shop_coin.png", .at = coinPlateAt, .scale = evenScale, .hidden = true});
    // As a child of the plate, the amount is hidden and shown together with it.
    coins_ = addLabel(*coinPlate_, "", coinText, coinPlate_->contentSize().centre() + Vec2{20, 0});
    showCoins(KOVRewards::getCoins());

    close_ = addButton(*this, {"Pausegame_Close.png", rules.look.closeAt}, [onPress] { onPress(Button::close); });
    restart_ = addTextButton("Restart", "pause-restart-icon.png", restartY, [onPress] { onPress(Button::restart); });
    quit_ = addTextButton("Quit", "pause-quit-icon.png", rules.look.quitY, [onPress] { onPress(Button::quit); });
    setVisible(false);
}

MenuItem* MiniGameBoard::addTextButton(std::string_view textKey, std::string_view icon, float y,
                                       std::function<void()> onPress) {
    MenuItem* button = addButton(*this, {"Pausegame_Button.png", {512, y}}, std::move(onPress));
    // Text and icon are children of the button, placed from its own centre, so they follow when
    // showPause shrinks it and lets it bounce back.
    addLabel(*button, KovMultiLanguageString(textKey), buttonText, button->contentSize().centre());
    // The players cannot read yet.
    addProp(*button, {icon, button->contentSize().centre() + iconOffset, 0, {1, 1}});
    return button;
}

void MiniGameBoard::showPause() {
    setVisible(true);
    for (Node* part : std::initializer_list<Node*>{box_, close_, restart_, quit_}) {
        // Set at each opening, because the one before left the parts at full size.
        part->setScale(gridScale * 0.8F);
        part->runAlone(eased(Ease::bounceOut, scaleTo(0.5, gridScale)));
    }
}

void MiniGameBoard::showResult(int score, int highScore) {
    setVisible(true);
    close_->setVisible(false);
    restart_->setVisible(false);
    quit_->setY(gridY(resultQuitY));
    coinPlate_->setVisible(game.isComeFromToolsShopScreen);

    const MiniGameLook::Titles& titles = rules_.look.titles;
    addResultRow("your score", titles.score, score, scoreY);
    if (game.isComeFromToolsShopScreen)
        addResultRow("Target Score", titles.target, rules_.target, bestY);
    else
        addResultRow("High Score", titles.highScore, highScore, bestY);
}

// Plate and title have separate heights: by default the score's plate stands at 475 and its title
// at 555.
void MiniGameBoard::addResultRow(std::string_view titleKey, float titleY, int number, float numberY) {
    Sprite* plate = addProp(*this, {"GameOver_Score.png", {512, numberY}});
    addLabel(*plate, std::to_string(number),
             {.font = fonts::plain, .size = rules_.look.resultNumberSize, .scale = {1, 1}, .maxWidth = 180},
             plate->contentSize().extent() * Vec2{0.5, 0.4});
    addLabel(*this, KovMultiLanguageString(titleKey), titleText, grid(512, titleY));
}

} // namespace wobbly
