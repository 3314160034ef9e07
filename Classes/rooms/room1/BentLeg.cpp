/*
 * Turns the loose part with the finger, moving it to the seat for its angle, until the exact
 * straight angle swaps it and the splinters for the straight leg. That sprite's visibility is the
 * record of being fixed.
 */
#include "Classes/rooms/room1/BentLeg.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace wobbly {

BentLeg::BentLeg(const Setup& setup)
    : setup_(setup), splinters_(addProp(*this, setup.splinters)), loose_(addProp(*this, setup.loose)),
      straight_(addProp(*this, setup.straight)), dial_(setup.lowestDegrees, setup.seats.back().upToDegrees) {
    straight_->setVisible(false);
}

void BentLeg::creakUnder(Vec2 point) {
    if (turnableAt(point))
        creak_.start();
    else
        creak_.stop();
}

void BentLeg::turn(const Touch& touch) {
    logDebug("{}=={}", setup_.logName, dial_.proposed(joint(), touch));
    if (!dial_.turn(joint(), touch))
        return;
    const int degrees = dial_.degrees();
    // Finds the first seat whose limit is not below the angle: with limits 10, 20 and 30, both 15
    // and 20 give the second. The angle must not exceed the last limit, which is why the dial gets
    // it as its upper end.
    loose_->setPosition(std::ranges::lower_bound(setup_.seats, degrees, {}, &Seat::upToDegrees)->at);
    loose_->setRotation(static_cast<float>(degrees));
    if (degrees == setup_.straightDegrees)
        straighten();
}

void BentLeg::straighten() {
    splinters_->setVisible(false);
    loose_->setVisible(false);
    straight_->setVisible(true);
    creak_.stop();
}

} // namespace wobbly
