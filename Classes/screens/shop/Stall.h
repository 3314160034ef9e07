#pragma once

#include "Classes/frame/Popup.h"
#include "Classes/frame/Props.h"

namespace wobbly {

/// What the tools shop and the not-enough-coins popup share: a market stall with a close button and the coin balance.
class Stall : public Popup {
protected:
    struct Layout {
        GridPoint stall;
        Prop coinPlate;
        GridPoint balance;
    };

    using Popup::Popup;

    void buildStall(const Layout& layout, std::function<void()> onClose);

private:
    void UpdateCoinLabel();
    void ccTouchesMoved(const Touch& touch) override;

    Label* balance_ = nullptr;
};

} // namespace wobbly
