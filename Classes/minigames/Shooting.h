#pragma once

#include "Classes/frame/Props.h"

namespace wobbly {

/// The two shooting games are laid out on the grid stood on end, 768 x 1024.
constexpr GridPoint portraitGrid(float x, float y) {
    return {x * 1024 / 768, y * 768 / 1024};
}

/// Of an arrow or a ball.
inline constexpr double flightSeconds = 2;

/// Degrees clockwise from straight up.
float bearing(Vec2 from, Vec2 to);

/// A layer that turns about this share of the window.
Layer* addPivot(Node& parent, Vec2 anchor);
/// A hidden sprite whose place or box is all that matters.
Sprite* addMarker(Node& parent, Vec2 position, Vec2 scale = {1, 1});
Vec2 windowPosition(const Node& node);

/// The way of a balloon or a jelly: it wobbles, and drifts to `goal` in 7 to 12 seconds. Nodes started on the same
/// drift keep together.
class Drift {
public:
    explicit Drift(Vec2 goal);

    void start(Node& node) const;

private:
    Vec2 goal_;
    int seconds_;
};

void explode(Node& parent, Vec2 position);

} // namespace wobbly
