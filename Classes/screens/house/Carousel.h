#pragma once

#include "Classes/frame/Grid.h"
#include "Classes/screens/house/Room.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <optional>

namespace wobbly {

/// The way the finger goes, and the pages with it.
enum class Direction { left = -1, right = 1 };

/// Follows one touch, to tell a swipe and a tap. A touch that goes out and comes back is both.
class Gesture {
public:
    void begin(Vec2 touch_point);
    void move(Vec2 touch_point);
    /// The direction of the touch's first sideways stroke, given once.
    std::optional<Direction> takeSwipe();
    bool isTapAt(Vec2 touch_point) const;

private:
    Vec2 touch_start;
    /// The touch has made no sideways stroke yet.
    bool swipe_armed = true;
    Direction swipe_direction = Direction::left;
};

/// A ring of window-wide pages, one for each room.
class Carousel final : public Node {
public:
    Layer& page(Room room) const { return *pages[room]; }

    /// From now on, reports each room the first time that it is at rest in the window, beginning with the bedroom.
    void watchArrivals(std::function<void(Room)> onFirstArrival);
    /// By one page. Turns add up.
    void turn(Direction direction);
    /// Once round, back to the same room.
    void tour();

private:
    void init() override;
    void update(float seconds) override;
    void runOnPages(const Action& action);

    PerRoom<Layer*> pages;
    PerRoom<bool> page_visited;
    std::function<void(Room)> onFirstArrival_;
};

} // namespace wobbly
