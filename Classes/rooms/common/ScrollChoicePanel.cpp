/*
 * Fills a scrolling strip with one menu and button for each choice. The buttons wait at the
 * slide's starting height until scrollautomatic moves them to their slots, and a press reaches the
 * onChoice callback through the button's tag.
 */
#include "Classes/rooms/common/ScrollChoicePanel.h"

#include "Classes/frame/CCBeganMenu.h"

namespace wobbly {
namespace {
constexpr Size viewSize{gridX(270), window.height};
constexpr int firstTag = 100;
} // namespace

ScrollChoicePanel::ScrollChoicePanel(const Setup& setup, std::function<void(int)> onChoice)
    : ScrollView(viewSize, gridY(setup.contentHeight)), setup_(setup), onChoice_(std::move(onChoice)) {}

void ScrollChoicePanel::init() {
    setPosition(grid(setup_.x, 0));
    addProp(content(), {setup_.panelPicture, setup_.panelAt});
    for (const std::string& picture : numberedFrames(setup_.choicePictures, 1, setup_.choices)) {
        // The slot must be in the list before addToSlot looks it up, and the new size of the list
        // is the choice's number, counted from 1.
        slots_.push_back({content().add(CCBeganMenu::create())});
        slots_.back().menu->setPosition(grid(setup_.lowestSlot.x, setup_.slideFromY));
        slots_.back().button = addToSlot(static_cast<int>(slots_.size()), picture);
    }
}

MenuItem* ScrollChoicePanel::addToSlot(int choice, std::string_view picture) {
    MenuItem* item = slot(choice).add(make<MenuItem>(picture, [this](MenuItem& sender) { mainpanelmove(sender); }));
    item->setScale(gridScale);
    // The tag carries the choice to mainpanelmove, which takes the offset off again: choice 3 is
    // tagged 103 and reported as 3. Further buttons in a slot share its tag.
    item->setTag(firstTag + choice);
    return item;
}

Vec2 ScrollChoicePanel::slotPosition(int choice) const {
    // Slots stand on whole window points.
    const int fromBottom = setup_.firstOnTop ? setup_.choices - choice : choice - 1;
    const float y = std::trunc(gridY(setup_.lowestSlot.y)) + fromBottom * std::trunc(gridY(setup_.spacing));
    return {gridX(setup_.lowestSlot.x), y};
}

void ScrollChoicePanel::scrollautomatic() {
    for (int choice = 1; choice <= setup_.choices; ++choice) {
        // Put back to the start first, so that a repeated call slides the buttons in afresh.
        slot(choice).setPosition(grid(setup_.lowestSlot.x, setup_.slideFromY));
        slot(choice).runAlone(moveTo(1, slotPosition(choice)));
    }
}

void ScrollChoicePanel::dismiss() {
    park(*this);
}

void ScrollChoicePanel::mainpanelmove(const MenuItem& sender) const {
    onChoice_(sender.tag() - firstTag);
}

} // namespace wobbly
