#pragma once

#include "Classes/frame/Grid.h"
#include "engine/core/Color.h"

#include <span>
#include <vector>

/// Which blocks of the colour pile form a group.
namespace wobbly::matching {

inline constexpr int rows = 6;
inline constexpr int columns = 11;
inline constexpr int smallestMatch = 3;

struct Block {
    Vec2 at;
    Color color;
};

/// How far apart two blocks may be, in window points, and still count as side by side or as stacked.
struct Reach {
    float horizontal = 0;
    float vertical = 0;
};

/// The tapped block and all of its colour that it touches, directly or through others, as indices of `blocks`.
std::vector<int> groupOf(int tapped, std::span<const Block> blocks, Reach reach);

} // namespace wobbly::matching
