/*
 * Hangs a button upside down from a point near its top edge, so that turning it to 0 swings it
 * into view. A press or swingUp retires it: it is disabled and turned back up, and swingIn then
 * leaves it alone.
 */
#include "Classes/rooms/common/SwingNextButton.h"

#include "Classes/rooms/common/TaskSceneFrame.h"

namespace wobbly {
namespace {

constexpr float upsideDown = -180;

Action swingTo(double seconds, float degrees) {
    return eased(Ease::backInOut, rotateTo(seconds, degrees));
}

void retire(MenuItem& item, double seconds) {
    item.setEnabled(false);
    item.runAlone(swingTo(seconds, upsideDown));
}

} // namespace

SwingNextButton::SwingNextButton(Node& scene, const Setup& setup, std::function<void()> onPress)
    : swingUpSeconds_(setup.swingUpSeconds) {
    // Holds copies of the setup and the callback, and no pointer to this object, so the
    // SwingNextButton may be copied or moved while the scene keeps the button.
    const auto press = [setup, onPress = std::move(onPress)](MenuItem& item) {
        if (setup.clicks)
            playClick();
        // Disabled before the callback runs, so nothing that onPress does can meet a button still
        // open to a second press.
        retire(item, setup.swingUpSeconds);
        onPress();
    };
    item_ = scene.add(make<Menu>(), setup.z)->add(make<MenuItem>("Seeting_main_next-level-button.png", press));
    item_->setScale(taskButtonScale);
    item_->setAnchor({0.5, 0.95});
    item_->setPosition(grid(setup.x, 780));
    item_->setRotation(upsideDown);
}

void SwingNextButton::swingIn() const {
    // Without this test a retired button would swing back down, though it could no longer be
    // pressed.
    if (item_->enabled())
        item_->runAlone(swingTo(0.5, 0));
}

void SwingNextButton::swingUp() const {
    retire(*item_, swingUpSeconds_);
}

} // namespace wobbly
