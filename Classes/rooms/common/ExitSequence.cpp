/*
 * Takes a scene back to the house once: leaveAfter chooses the order of the two host calls, waits
 * if there is a delay, and ends in returnToHouse, which sets the house as the running view and
 * zeroes the task's guard before it pops.
 */
#include "Classes/rooms/common/ExitSequence.h"

#include "Classes/frame/demoClass.h"
#include "engine/scene/Director.h"

#include <utility>

namespace wobbly {

void ExitSequence::leaveAfter(double seconds, HostOrder order) {
    // Tests and sets the flag in one step, so a second request changes neither the delay nor the
    // host order.
    if (std::exchange(begun_, true))
        return;
    const auto leave = order == HostOrder::promotionFirst ? &ExitSequence::redirect_main : &ExitSequence::redirect;
    // Without a delay the pop is requested inside this call, before the caller gets control back.
    if (seconds > 0)
        scheduleOnce(leave, seconds);
    else
        (this->*leave)();
}

void ExitSequence::redirect() {
    if (rules_.tellsHost) {
        demoClass::ShowIadFullScreenAd();
        demoClass::KOVPromotion_ShowMoreButton();
    }
    returnToHouse();
}

void ExitSequence::redirect_main() {
    demoClass::KOVPromotion_ShowMoreButton();
    demoClass::ShowIadFullScreenAd();
    returnToHouse();
}

void ExitSequence::returnToHouse() const {
    game.Running_view = Screen::house;
    game.guard(task_) = 0;
    if (rules_.toRootScene)
        director().popToRootScene();
    else
        director().popScene();
}

} // namespace wobbly
