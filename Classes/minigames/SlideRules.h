#pragma once

#include "Classes/frame/Grid.h"
#include "engine/core/Random.h"

#include <array>
#include <optional>

/// The board of the sliding puzzle, and where Boo stops on it.
namespace wobbly::slide {

/// Rows count from the top, columns from the left.
struct Cell {
    int row = 0;
    int column = 0;

    constexpr auto operator<=>(const Cell&) const = default;
};

enum class Direction { up, down, left, right };

/// A corner is named after its two closed sides; its number is that of its picture.
enum class StopType { bottomRight = 1, topRight, bottomLeft, topLeft, drum };

struct Stopper {
    Cell cell;
    StopType type{};
};

using Layout = std::array<Stopper, 12>;

inline constexpr int layoutCount = 3;
inline constexpr Cell startCell{4, 7};

/// The stoppers of layout 1, 2 or 3.
Layout initialize_array(int layout);
std::optional<StopType> Get_Stop_Type(const Layout& layout, Cell cell);

Vec2 centreOf(Cell cell);
/// The row or column whose centre is near this coordinate of the window; 0 if there is none.
int Get_Row_No(float y);
int Get_Col_No(float x);

/// What a finger that has travelled so far means; nothing while it is too short for a swipe.
std::optional<Direction> swipeDirection(Vec2 travel);

/// Where a slide ends, which may be where it began. Nothing if the edge, or the corner Boo is in, forbids it.
std::optional<Cell> destination(const Layout& layout, Cell from, Direction direction);

/// A place for the star, never the one where Boo is.
Vec2 drawStarPlace(Vec2 boo, Random& random);

} // namespace wobbly::slide
