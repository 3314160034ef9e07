#include "Classes/rooms/common/ExitSequence.h"

#include "Classes/frame/demoClass.h"
#include "engine/scene/Director.h"

namespace wobbly {

void ExitSequence::leaveAfter(double seconds) {
    begun_ = true;
    unschedule(&ExitSequence::redirect);
    if (seconds > 0)
        scheduleOnce(&ExitSequence::redirect, seconds);
    else
        redirect();
}

void ExitSequence::redirect() {
    if (rules_.tellsHost) {
        demoClass::ShowIadFullScreenAd();
        demoClass::KOVPromotion_ShowMoreButton();
    }
    game.Running_view = Screen::house;
    game.guard(task_) = 0;
    if (rules_.toRootScene)
        director().popToRootScene();
    else
        director().popScene();
}

} // namespace wobbly
