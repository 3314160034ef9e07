#pragma once

#include "Classes/frame/Props.h"

namespace wobbly {

/// The two shooting games are laid out on the grid stood on end, 768 x 1024.
constexpr GridPoint portraitGrid(float x, float y) {
    return {x * 1024 / 768, y * 768 / 1024};
}

/// Degrees clockwise from straight up.
float bearing(Vec2 from, Vec2 to);

/// A layer that turns about this share of the window.
Layer* addPivot(Node& parent, Vec2 anchor);
/// A hidden sprite whose place or box is all that matters.
Sprite* addMarker(Node& parent, Vec2 position, Vec2 scale = {1, 1});
Vec2 windowPosition(const Node& node);

/// Sets a balloon or a jelly wobbling, and drifting to `goal` in 7 to 12 seconds.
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
