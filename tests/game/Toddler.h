#pragma once

#include "engine/core/Random.h"
#include "tests/support/Player.h"

#include <array>

namespace wobbly {

/// Two small hands that know nothing of the game, on a device that is having a bad day.
class Toddler {
public:
    Toddler(Player& play, std::uint64_t seed) : play_(play), random_(seed) {}

    /// Picks how many fingers are busy, how wildly, and whether they go for the ways out.
    void changeMood();
    /// From now on they leave the back key and the back button alone.
    void stay();
    /// Queues one frame's touches, for a frame that somebody else runs.
    void fidget();
    /// Runs frames of uneven length, full of touches and mishaps, and lets go at the end.
    /// Returns the seconds that passed.
    double playFor(
        double seconds, const std::function<bool()>& enough = [] { return false; });
    void letGo();

private:
    enum class Stroke { press, drag, scrub, circle, jump };
    struct Finger {
        bool down = false;
        Stroke stroke{};
        Vec2 from, to, at;
        int age = 0;
        int lifetime = 0;
        /// Of a scrub or a circle, in radians a frame.
        float pace = 0;
    };
    struct Mood {
        int fingers = 1;
        /// The mean number of frames between a finger's touches.
        int rest = 1;
        bool seeksWayOut = false;
    };

    bool oneIn(int count) { return random_.below(count) == 0; }
    Vec2 pointIn(const Rect& box);
    Vec2 somethingToTouch();
    void putDown(int number);
    void moveOn(int number);
    void lift(int number);
    void sufferMishaps();

    Player& play_;
    Random random_;
    Mood mood_;
    bool staying_ = false;
    std::array<Finger, 5> fingers_;
};

} // namespace wobbly
