#pragma once

#include "Classes/minigames/MiniGameRules.h"

namespace wobbly {

/// The panel over a game: clock, score, pause button and, when coins are at stake, the target.
class MiniGameHud final : public Node {
public:
    explicit MiniGameHud(const MiniGameRules& rules);

    void showTime(int steps) { timer_->setText(std::to_string(steps)); }
    void showScore(int points) { score_->setText(std::to_string(points)); }
    bool onPauseButton(Vec2 point) const { return pauseButton_->contains(point); }

private:
    Label* addCounter(std::string_view titleKey, std::string_view number, GridPoint at);

    Sprite* pauseButton_;
    Label* timer_;
    Label* score_;
};

} // namespace wobbly
