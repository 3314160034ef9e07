#pragma once

#include "tests/support/MiniGamePlay.h"
#include "tests/support/Routes.h"

namespace wobbly {

/// A child who knows the parts that all mini-games share.
class MiniGamePlayer : public Player {
public:
    using Player::Player;

    void begin() { minigames::begin(*this); }
    void sitThroughCountdown() { minigames::sitThroughCountdown(*this); }

    void pause() { tapOn("FallDown_Pause.png"); }
    void resume() { tapOn("Pausegame_Close.png"); }
    /// From the pause screen, to the start of the new game's countdown.
    void restart();
    void quit() { minigames::quit(*this); }

    bool paused() const { return sees("Pausegame_Close.png"); }
    bool finished() const { return minigames::finished(*this); }
    static int timeLeft() { return minigames::timeLeft(); }
    static int score() { return minigames::score(); }
    static int coins();

    void playToTheEnd(const std::function<void()>& turn = [] {}) { minigames::playToTheEnd(*this, turn); }
    /// From a result that has just opened: the "+30" flies, and the coins come once, also after quitting.
    void collectReward(std::string_view shotName);
};

} // namespace wobbly
