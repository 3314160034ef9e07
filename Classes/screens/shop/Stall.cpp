/*
 * Builds the parts common to both shop windows from a layout that the derived class passes in, and
 * keeps the coin balance current by reading it again on every frame. A purchase or reward
 * therefore needs no call to the stall to show up.
 */
#include "Classes/screens/shop/Stall.h"

#include "Classes/frame/Fonts.h"
#include "Classes/frame/KOVRewards.h"
#include "Classes/frame/TouchLog.h"
#include "Classes/frame/demoClass.h"

namespace wobbly {
namespace {

constexpr Prop backdrop{"Complete_PopupBg.png", gridCentre};
constexpr int backdropOpacity = 100;
constexpr Prop closeButton{"Coin_Tools_Close.png", {830, 664}, 0, evenScale};
constexpr TextStyle balanceStyle{.font = fonts::plain, .size = 30, .maxWidth = 78};

} // namespace

void Stall::buildStall(const Layout& layout, std::function<void()> onClose) {
    demoClass::setMainScreen(false);
    setTouchEnabled(true);
    demoClass::KOVPromotion_HideMoreButton();

    // A button without a handler: pressing the backdrop triggers nothing.
    addButton(*this, backdrop)->setOpacity(backdropOpacity);
    addProp(*this, {"coin_big-box.png", layout.stall});
    addButton(*this, closeButton, std::move(onClose));
    addProp(*this, layout.coinPlate);
    // Must exist before the two lines below, because UpdateCoinLabel() writes to it unchecked. The
    // direct call fills in the number without waiting for the first scheduled one.
    balance_ = addLabel(*this, "", balanceStyle, layout.balance);
    UpdateCoinLabel();
    schedule(&Stall::UpdateCoinLabel);
}

void Stall::UpdateCoinLabel() {
    balance_->setText(std::to_string(KOVRewards::getCoins()));
}

void Stall::ccTouchesMoved(const Touch& touch) {
    logTouch(touch);
}

} // namespace wobbly
