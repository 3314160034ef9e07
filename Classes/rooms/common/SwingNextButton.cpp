#include "Classes/rooms/common/SwingNextButton.h"

#include "Classes/rooms/common/TaskSceneFrame.h"

namespace wobbly {
namespace {

constexpr float upsideDown = -180;

Action swingTo(double seconds, float degrees) {
    return eased(Ease::backInOut, rotateTo(seconds, degrees));
}

} // namespace

SwingNextButton::SwingNextButton(Node& scene, const Setup& setup, std::function<void()> onPress) {
    const auto press = [setup, onPress](MenuItem& item) {
        if (setup.clicks)
            playClick();
        item.setEnabled(false);
        item.runAlone(swingTo(setup.swingUpSeconds, upsideDown));
        onPress();
    };
    item_ = scene.add(make<Menu>(), setup.z)->add(make<MenuItem>("Seeting_main_next-level-button.png", press));
    item_->setScale(taskButtonScale);
    item_->setAnchor({0.5, 0.95});
    item_->setPosition(grid(setup.x, 780));
    item_->setRotation(upsideDown);
}

void SwingNextButton::swingIn() const {
    if (item_->enabled())
        item_->runAlone(swingTo(0.5, 0));
}

} // namespace wobbly
