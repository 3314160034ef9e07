#pragma once

#include "Classes/minigames/MiniGameRules.h"

namespace wobbly {

/// The board that covers a game, first as its pause screen and in the end as its result. It starts hidden.
/// Its parts are no children of the game, so they move while the game is frozen.
class MiniGameBoard final : public Node {
public:
    enum class Button { close = 2222, restart = 2223, quit = 2224 };

    MiniGameBoard(const MiniGameRules& rules, const std::function<void(Button)>& onPress);

    void showPause();
    /// Beside the score stands the target when coins are at stake, otherwise the high score.
    void showResult(int score, int highScore);
    void showCoins(int coins) { coins_->setText(std::to_string(coins)); }
    Node& coinPlate() const { return *coinPlate_; }

private:
    MenuItem* addTextButton(std::string_view textKey, std::string_view icon, float y, std::function<void()> onPress);
    void addResultRow(std::string_view titleKey, float titleY, int number, float numberY);

    const MiniGameRules& rules_;
    Sprite* box_;
    Sprite* coinPlate_;
    Label* coins_;
    MenuItem* close_;
    MenuItem* restart_;
    MenuItem* quit_;
};

} // namespace wobbly
