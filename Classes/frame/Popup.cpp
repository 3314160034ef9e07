/*
 * Ties an open flag to a popup's life: the constructor sets it, and closing or destruction clears
 * it, whichever comes first. Both ways of closing run `shutDown`, which also silences popups
 * nested inside.
 */
#include "Classes/frame/Popup.h"

#include "engine/actions/Actions.h"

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
    shutDown();
    removeFromParent();
}

void Popup::closeAfter(const Action& farewell) {
    shutDown();
    runAlone(sequence(farewell, removeSelf()));
}

void Popup::shutDown() {
    forEachNode([](Node& node) {
        if (auto* layer = dynamic_cast<Layer*>(&node)) {
            layer->setTouchEnabled(false);
            layer->setBackKeyEnabled(false);
        }
        if (auto* popup = dynamic_cast<Popup*>(&node))
            popup->clearFlag();
    });
}

void Popup::keyBackClicked() {
    if (!coveredByPopup(*this))
        backKey();
}

// The pointer is given up with the first clearing. A popup still playing its farewell therefore
// cannot, when destroyed, reset a flag that a new popup has set meanwhile.
void Popup::clearFlag() {
    if (bool* flag = std::exchange(openFlag_, nullptr))
        *flag = false;
}

// Looks at direct children only; one that is closing no longer counts.
bool coveredByPopup(const Node& node) {
    return std::ranges::any_of(node.children(), [](const Ptr<Node>& child) {
        const auto* popup = dynamic_cast<const Popup*>(child.get());
        return popup && popup->isOpen();
    });
}

} // namespace wobbly
