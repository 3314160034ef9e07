#include "Classes/frame/Popup.h"

#include <algorithm>
#include <utility>

namespace wobbly {

Popup::Popup(bool& openFlag) : openFlag_(&openFlag) {
    openFlag = true;
    setBackKeyEnabled(true);
}

Popup::~Popup() {
    clearFlag();
}

void Popup::close() {
    forEachNode([](Node& node) {
        if (auto* popup = dynamic_cast<Popup*>(&node))
            popup->clearFlag();
    });
    removeFromParent();
}

void Popup::keyBackClicked() {
    if (!coveredByPopup(*this))
        backKey();
}

void Popup::clearFlag() {
    if (bool* flag = std::exchange(openFlag_, nullptr))
        *flag = false;
}

bool coveredByPopup(const Node& node) {
    return std::ranges::any_of(node.children(),
                               [](const Ptr<Node>& child) { return dynamic_cast<Popup*>(child.get()) != nullptr; });
}

} // namespace wobbly
