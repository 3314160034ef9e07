#pragma once

#include "tests/support/Routes.h"

namespace wobbly {

/// A child who knows the parts that all mini-games share.
class MiniGamePlayer : public Player {
public:
    using Player::Player;

    /// Taps the help away and sits through the countdown.
    void begin();
    /// Returns when play has just started.
    void sitThroughCountdown();

    void pause() { tapOn("FallDown_Pause.png"); }
    void resume() { tapOn("Pausegame_Close.png"); }
    /// From the pause screen, to the start of the new game's countdown.
    void restart();
    /// From the pause screen or the result.
    void quit();

    bool paused() const { return sees("Pausegame_Close.png"); }
    bool finished() const { return sees("GameOver_Score.png"); }
    /// The numbers on the panel.
    int timeLeft() const;
    int score() const;
    static int coins();
    /// `where`, for the pictures that `pattern` names with "{}" counted from 1.
    std::vector<Rect> whereNumbered(std::string_view pattern, int count) const;

    /// Calls `turn`, then runs a frame, until the result shows. The test fails if it never does.
    void playToTheEnd(const std::function<void()>& turn = [] {});
    /// From a result that has just opened: the "+30" flies, and the coins come once, also after quitting.
    void collectReward(std::string_view shotName);
};

} // namespace wobbly
