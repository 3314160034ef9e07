/*
 * Lays the rooms out as a ring of pages, one window's width apart, and tells swipes from taps. A
 * turn runs the same sideways action on every page. Once watchArrivals() has been called, update()
 * carries a page that leaves one end of the ring to the other, and reports rooms that come to rest
 * in the window.
 */
#include "Classes/screens/house/Carousel.h"

#include "engine/actions/Actions.h"

#include <utility>

namespace wobbly {
namespace {

// In window points.
constexpr float shortestSwipe = 20;
constexpr float steepestSwipe = 20;
constexpr float widestTap = 5;

constexpr int pageCount = allRooms.size();
constexpr float ringLength = pageCount * window.width;
constexpr float farthestPage = ringLength - window.width;

Action slide(double seconds, Direction direction) {
    return moveBy(seconds, {static_cast<int>(direction) * window.width, 0});
}

// With five pages of width W the limits are -4W and 4W. A page that reaches -4W goes to W, ready
// to enter from the right. One at 4W stays until it is pushed further, then comes in from just
// past -W.
float wrapped(float x) {
    if (x <= -farthestPage)
        return x + ringLength;
    return x > farthestPage ? x - ringLength : x;
}

} // namespace

void Gesture::begin(Vec2 touch_point) {
    touch_start = touch_point;
    swipe_armed = true;
}

// A stroke of (25, 10) is about 27 long and goes right; (25, 30) is too steep. Disarming keeps the
// first direction even if the finger turns back.
void Gesture::move(Vec2 touch_point) {
    const Vec2 stroke = touch_point - touch_start;
    if (swipe_armed && std::abs(stroke.y) < steepestSwipe && stroke.length() > shortestSwipe) {
        swipe_direction = stroke.x > 0 ? Direction::right : Direction::left;
        swipe_armed = false;
    }
}

std::optional<Direction> Gesture::takeSwipe() {
    if (std::exchange(swipe_armed, true))
        return std::nullopt;
    return swipe_direction;
}

bool Gesture::isTapAt(Vec2 touch_point) const {
    const Vec2 drift = touch_point - touch_start;
    return std::abs(drift.x) <= widestTap && std::abs(drift.y) <= widestTap;
}

void Carousel::init() {
    for (Room room : allRooms) {
        pages[room] = add(make<Layer>());
        pages[room]->setX(static_cast<int>(room) * window.width);
    }
    // What these two have at their right edge draws over the next room.
    pages[Room::bedroom]->setZOrder(1);
    pages[Room::aquariumRoom]->setZOrder(1);
}

void Carousel::watchArrivals(std::function<void(Room)> onFirstArrival) {
    onFirstArrival_ = std::move(onFirstArrival);
    scheduleUpdate();
    update(0);
}

void Carousel::turn(Direction direction) {
    runOnPages(slide(1, direction));
}

void Carousel::tour() {
    runOnPages(repeat(slide(0.5, Direction::left), pageCount));
}

void Carousel::runOnPages(const Action& action) {
    for (Room room : allRooms)
        pages[room]->run(action);
}

void Carousel::update(float) {
    for (Room room : allRooms) {
        Layer& page = *pages[room];
        const bool atRest = page.actionCount() == 0;
        // Rounding at rest keeps the errors of many turns from opening a seam between pages.
        page.setX(wrapped(atRest ? std::round(page.position().x) : page.position().x));
        // The exact test against 0 works because a resting page has just been rounded.
        if (atRest && page.position().x == 0 && !std::exchange(page_visited[room], true))
            onFirstArrival_(room);
    }
}

} // namespace wobbly
