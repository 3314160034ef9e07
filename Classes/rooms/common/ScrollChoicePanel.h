#pragma once

#include "Classes/frame/Props.h"
#include "engine/scene/ScrollView.h"

namespace wobbly {

/// The scrolling strip of colours, fish or tiles at the left edge. Choices are numbered from 1.
/// A button fires as the finger comes down, before the scene itself sees that touch.
class ScrollChoicePanel final : public ScrollView {
public:
    /// Lengths and places are on the grid, inside the strip, unless they say otherwise.
    struct Setup {
        float x = -100;
        float contentHeight = 1000;
        std::string_view panelPicture;
        /// In window points.
        Vec2 panelAt{-35, 30};
        /// With "{}" for the number of the choice.
        std::string_view choicePictures;
        int choices = 7;
        GridPoint lowestSlot{80, 140};
        float spacing = 130;
        /// Otherwise the first choice is the lowest.
        bool firstOnTop = false;
        float slideFromY = -1100;
    };

    static constexpr int layerZ = 21;

    ScrollChoicePanel(const Setup& setup, std::function<void(int choice)> onChoice);

    /// The buttons slide up into their slots in a second.
    void scrollautomatic();
    /// Takes the strip off the screen for good.
    void dismiss();

    /// What slides and scrolls: the holder of a choice's button.
    Menu& slot(int choice) const { return *slots_.at(choice - 1).menu; }
    MenuItem& button(int choice) const { return *slots_.at(choice - 1).button; }
    /// Where the slot comes to rest, in the strip's content.
    Vec2 slotPosition(int choice) const;
    /// A further button in a slot, which makes the same choice.
    MenuItem* addToSlot(int choice, std::string_view picture);

private:
    struct Slot {
        Menu* menu;
        MenuItem* button;
    };

    void init() override;
    void mainpanelmove(const MenuItem& sender) const;

    Setup setup_;
    std::function<void(int)> onChoice_;
    std::vector<Slot> slots_;
};

} // namespace wobbly
