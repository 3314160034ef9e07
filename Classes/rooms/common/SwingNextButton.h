#pragma once

#include "Classes/frame/Props.h"

namespace wobbly {

/// A "next" button that hangs upside down above the screen, and swings down once there is something to show.
class SwingNextButton {
public:
    struct Setup {
        /// On the grid.
        float x = 900;
        int z = 50;
        double swingUpSeconds = 0.5;
        bool clicks = true;
    };

    SwingNextButton() = default;
    /// A press sends the button back up and calls `onPress`; it cannot be pressed again on its way.
    SwingNextButton(Node& scene, const Setup& setup, std::function<void()> onPress);

    MenuItem& item() const { return *item_; }
    void swingIn() const;
    /// Sends it back up for good.
    void swingUp() const;

private:
    MenuItem* item_ = nullptr;
    double swingUpSeconds_ = 0;
};

} // namespace wobbly
