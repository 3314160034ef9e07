/*
 * Buttons fire on release, not on press. A touch that begins on a button is claimed, and the first
 * such finger is remembered until it ends or is cancelled; the button is looked up again at
 * release.
 */
#include "engine/scene/Menu.h"

namespace engine {

MenuItem::MenuItem(std::string_view picture, Callback callback) : Sprite(picture), callback_(std::move(callback)) {
    passTintToChildren();
}

MenuItem::MenuItem(std::string_view picture, std::function<void()> callback)
    : MenuItem(picture, Callback([callback = std::move(callback)](MenuItem&) { callback(); })) {}

void MenuItem::activate() {
    if (enabled_ && callback_)
        callback_(*this);
}

Menu::Menu() {
    // Priority -1 comes ahead of the default 0.
    takeTouchesOneByOne({.priority = -1, .swallows = true});
    setTouchEnabled(true);
    passTintToChildren();
}

MenuItem* Menu::itemAt(const Touch& touch) const {
    if (!enabled_ || !shown())
        return nullptr;
    for (const Ptr<Node>& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->visible() && item->enabled() &&
            Rect::of(item->contentSize()).contains(item->windowToLocal(touch.location)))
            return item;
    }
    return nullptr;
}

bool Menu::ccTouchBegan(const Touch& touch) {
    if (!itemAt(touch))
        return false;
    // Further fingers fire nothing, but are swallowed too: they must not reach what a backdrop covers.
    if (!finger_)
        finger_ = touch.id;
    return true;
}

void Menu::ccTouchEnded(const Touch& touch) {
    // An empty `finger_` equals no id, so this also turns away fingers that were claimed but not
    // remembered.
    if (finger_ != touch.id)
        return;
    finger_.reset();
    // The release decides: sliding off every button fires nothing, and sliding to another button
    // fires that one.
    if (MenuItem* item = itemAt(touch))
        item->activate();
}

void Menu::ccTouchCancelled(const Touch& touch) {
    if (finger_ == touch.id)
        finger_.reset();
}

} // namespace engine
