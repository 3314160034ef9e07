/*
 * Slides the belt's slats towards one end and adds a new slat every 0.95 seconds until it is
 * stopped.
 */
#include "Classes/rooms/room5/ConveyorBelt.h"

#include "Classes/frame/Props.h"

namespace wobbly {
namespace {

constexpr Prop newSlat{.picture = "view_25_object-02-mask.png", .at = {814, 365}, .scale = gridScale * 0.6};
constexpr GridPoint farEnd{-16, 349};

} // namespace

void ConveyorBelt::start(double firstSlatAfter) {
    // They stand about a second apart, the oldest nearest to the end.
    double seconds = 0.5;
    // The order of the children sets their time: 0.5 seconds for the first, 1.5 for the second,
    // 2.5 for the third. The slat nearest to the end must therefore come first.
    for (const Ptr<Node>& slat : children())
        slat->runAlone(moveTo(seconds++, farEnd));
    rumble_.start();
    schedule(&ConveyorBelt::move_streap, 0.95, firstSlatAfter);
}

void ConveyorBelt::stop() {
    for (const Ptr<Node>& slat : children())
        slat->stopActions();
    rumble_.stop();
    unschedule(&ConveyorBelt::move_streap);
}

void ConveyorBelt::move_streap() {
    addProp(*this, newSlat)->run(moveTo(rideSeconds, farEnd));
}

} // namespace wobbly
