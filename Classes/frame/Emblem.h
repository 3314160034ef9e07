#pragma once

#include "Classes/frame/Props.h"

#include <array>

namespace wobbly {

/// The game's name among four gears and four tools, as the title screen and the loading cover show it.
struct Emblem {
    /// Adds the pictures to `parent`, the logo at this height of the grid.
    void build(Node& parent, float logoY);
    void turnGears();
    void rockTools();

    std::array<Sprite*, 4> gears{};
    Sprite* hammer = nullptr;
    Sprite* nail = nullptr;
    Sprite* spanner = nullptr;
    Sprite* brush = nullptr;
    Sprite* logo = nullptr;
};

/// A gear's endless turning.
Action gearTurning();

} // namespace wobbly
