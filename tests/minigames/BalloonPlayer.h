#pragma once

#include "tests/minigames/MiniGamePlayer.h"

#include <algorithm>

namespace wobbly {

/// A child who taps straight on the highest balloon in view, about every two thirds of a second.
class BalloonPlayer : public MiniGamePlayer {
public:
    using MiniGamePlayer::MiniGamePlayer;

    std::vector<Rect> balloons() const { return whereNumbered("balloon{}.png", 3); }

    void popUntil(int points) {
        while (score() < points && !finished()) {
            std::vector<Rect> seen = balloons();
            std::erase_if(seen, [](const Rect& box) { return box.centre().y < 30 || box.centre().y > 620; });
            if (seen.empty()) {
                frame();
                continue;
            }
            const Vec2 aim = std::ranges::max(seen, {}, &Rect::top).centre();
            tap({aim.x, aim.y + 30});
            for (int frames = fps() * 2 / 3; frames > 0 && score() < points && !finished(); --frames)
                frame();
        }
    }
};

} // namespace wobbly
