/*
 * Activates an item at touch down and then refuses further touches until the tracked one ends or
 * is cancelled.
 */
#include "Classes/frame/CCBeganMenu.h"

namespace wobbly {

void CCBeganMenu::registerWithTouchDispatcher() {
    takeTouchesOneByOne({.priority = 0, .swallows = false});
}

bool CCBeganMenu::ccTouchBegan(const Touch& touch) {
    MenuItem* item = tracking_ ? nullptr : itemAt(touch);
    if (!item)
        return false;
    tracking_ = true;
    item->activate();
    return true;
}

} // namespace wobbly
