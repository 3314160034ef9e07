#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/support/Player.h"

#include <cmath>

namespace wobbly {

/// Opens a stand-alone room, and waits until what is broken has broken and it takes touches.
inline void visit(Player& play, SceneFactory hub) {
    play.heard();
    play.open(hub);
    play.wait(0.7);
}

/// The grid points, rounded, at which particles from this file are alive.
inline std::vector<Vec2> starsOf(std::string_view file) {
    std::vector<Vec2> places;
    director().runningScene()->forEachNode([&](Node& node) {
        const auto* stars = dynamic_cast<ParticleSystem*>(&node);
        if (stars && stars->file() == file && stars->particleCount() > 0) {
            const GridPoint at = node.position();
            places.push_back({std::round(at.x), std::round(at.y)});
        }
    });
    return places;
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - static_cast<float>(x)) < 1 && std::abs(arg.y - static_cast<float>(y)) < 1;
}

} // namespace wobbly
