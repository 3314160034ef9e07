/*
 * Works out the sliding puzzle from fixed tables, keeping no state of its own. A swipe becomes a
 * direction through swipeDirection, and destination then walks cell by cell from Boo's place until
 * the edge or a stopper ends the slide. centreOf turns cells into window points, and Get_Row_No
 * and Get_Col_No turn such points back into cells.
 */
#include "Classes/minigames/SlideRules.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace wobbly::slide {
namespace {

using enum StopType;

constexpr int rows = 5;
constexpr int columns = 8;

// In window points.
constexpr float swipeLength = 40;
constexpr float cellTolerance = 15;
constexpr float starClearance = 10;

// clang-format off
constexpr Layout layouts[layoutCount] = {
    {{{{0, 0}, topLeft}, {{1, 0}, bottomLeft},  {{1, 2}, topRight}, {{1, 3}, topLeft},
      {{2, 0}, drum},    {{2, 5}, topRight},    {{3, 3}, drum},     {{3, 4}, drum},
      {{4, 2}, drum},    {{4, 5}, bottomRight}, {{0, 6}, topLeft},  {{2, 7}, drum}}},

    {{{{2, 0}, topLeft}, {{1, 0}, bottomLeft},  {{0, 2}, topRight}, {{0, 3}, topLeft},
      {{4, 6}, drum},    {{2, 5}, topRight},    {{3, 3}, drum},     {{3, 4}, drum},
      {{4, 3}, drum},    {{4, 5}, bottomRight}, {{0, 7}, topRight}, {{3, 6}, drum}}},

    {{{{1, 0}, drum}, {{1, 2}, drum}, {{0, 0}, drum}, {{1, 7}, drum},
      {{2, 5}, drum}, {{1, 5}, drum}, {{4, 0}, drum}, {{0, 7}, drum},
      {{4, 1}, drum}, {{3, 5}, drum}, {{2, 2}, drum}, {{1, 1}, drum}}},
};
// clang-format on

// A cell that is listed more often is drawn more often.
constexpr Cell starCells[] = {
    {0, 1}, {0, 4}, {0, 5}, {1, 4}, {1, 6}, {2, 1}, {2, 1}, {2, 4}, {1, 6}, {3, 0}, {3, 2}, {3, 2}, {3, 7},
    {4, 4}, {4, 7}, {0, 1}, {0, 4}, {0, 5}, {1, 4}, {1, 6}, {2, 1}, {2, 4}, {2, 4}, {1, 6}, {3, 0}, {3, 0},
};

bool onBoard(Cell cell) {
    return cell.row >= 0 && cell.row < rows && cell.column >= 0 && cell.column < columns;
}

// Each comparison counts as 0 or 1, so one coordinate moves by one. The result may lie off the
// board, which destination checks with onBoard.
Cell next(Cell cell, Direction direction) {
    return {cell.row + (direction == Direction::down) - (direction == Direction::up),
            cell.column + (direction == Direction::right) - (direction == Direction::left)};
}

/// Whether the stopper is closed on its side that lies in this direction.
bool closed(StopType type, Direction side) {
    switch (side) {
    case Direction::up: return type != bottomLeft && type != bottomRight;
    case Direction::down: return type != topLeft && type != topRight;
    case Direction::left: return type != topRight && type != bottomRight;
    case Direction::right: return type != topLeft && type != bottomLeft;
    }
    // A drum is named in none of the cases, so it is closed on every side.
    return true;
}

/// A corner that is closed on its far side is open on the near one.
bool letsIn(StopType type, Direction travel) {
    // Each corner closes one side of every opposite pair. Moving up into a topLeft, the far side
    // is the closed top, so the bottom is open and Boo gets in; moving down, he meets the closed
    // top and stays out.
    return type != drum && closed(type, travel);
}

} // namespace

Layout initialize_array(int layout) {
    // Layouts count from 1, so the argument must lie between 1 and layoutCount; nothing checks it
    // here.
    return layouts[layout - 1];
}

std::optional<StopType> Get_Stop_Type(const Layout& layout, Cell cell) {
    const auto stopper = std::ranges::find(layout, cell, &Stopper::cell);
    return stopper == layout.end() ? std::nullopt : std::optional(stopper->type);
}

Vec2 centreOf(Cell cell) {
    // Rows count downwards while y grows upwards, hence the minus: cell {4, 7} lies at 128 + 770 =
    // 898 and 605 - 448 = 157.
    return grid(128 + 110 * cell.column, 605 - 112 * cell.row);
}

int Get_Row_No(float y) {
    for (int row = 0; row < rows; ++row)
        if (std::abs(centreOf({row, 0}).y - y) < cellTolerance)
            return row;
    // A match on row 0 gives the same answer, so a caller cannot tell the two apart.
    return 0;
}

int Get_Col_No(float x) {
    for (int column = 0; column < columns; ++column)
        if (std::abs(centreOf({0, column}).x - x) < cellTolerance)
            return column;
    return 0;
}

std::optional<Direction> swipeDirection(Vec2 travel) {
    if (travel.length() <= swipeLength)
        return std::nullopt;
    // A slow sideways swipe that slopes a little is long enough before its x is, so x is held against y too.
    if (std::abs(travel.x) < std::min(swipeLength, std::abs(travel.y)))
        return travel.y > 0 ? Direction::up : Direction::down;
    return travel.x < 0 && std::abs(travel.y) < swipeLength ? Direction::left : Direction::right;
}

// In layout 1, a slide up from {4, 7} passes {3, 7}, meets the drum at {2, 7} and ends at {3, 7}.
// From {3, 5} it enters the topRight corner at {2, 5} and stops there, and a further swipe up
// gives nothing. A closed stopper right next to Boo gives back his own cell.
std::optional<Cell> destination(const Layout& layout, Cell from, Direction direction) {
    const std::optional<StopType> corner = Get_Stop_Type(layout, from);
    if (!onBoard(next(from, direction)) || (corner && closed(*corner, direction)))
        return std::nullopt;

    Cell cell = from;
    for (Cell ahead = next(cell, direction); onBoard(ahead); ahead = next(cell, direction)) {
        if (const std::optional<StopType> stopper = Get_Stop_Type(layout, ahead)) {
            logDebug("Stop_Type{}", static_cast<int>(*stopper));
            return letsIn(*stopper, direction) ? ahead : cell;
        }
        cell = ahead;
    }
    return cell;
}

// Draws again until the place differs from Boo's by more than the clearance in x or y. None of the
// listed cells holds a stopper in any layout, which a new layout or cell has to respect. {1, 6} is
// listed 4 times among 26, {4, 7} once.
Vec2 drawStarPlace(Vec2 boo, Random& random) {
    for (;;) {
        const int index = random.below(std::size(starCells));
        logDebug("generated star no {}", index);
        const Vec2 place = centreOf(starCells[index]);
        if (std::abs(place.x - boo.x) > starClearance || std::abs(place.y - boo.y) > starClearance)
            return place;
    }
}

} // namespace wobbly::slide
