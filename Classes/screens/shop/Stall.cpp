#include "Classes/screens/shop/Stall.h"

#include "Classes/frame/Fonts.h"
#include "Classes/frame/KOVRewards.h"
#include "Classes/frame/demoClass.h"

namespace wobbly {
namespace {

constexpr Prop backdrop{"Complete_PopupBg.png", gridCentre};
constexpr int backdropOpacity = 100;
constexpr Prop closeButton{"Coin_Tools_Close.png", {830, 664}, 0, evenScale};
constexpr TextStyle balanceStyle{.font = fonts::plain, .size = 30, .maxWidth = 78};

} // namespace

void Stall::buildStall(const Layout& layout) {
    demoClass::setMainScreen(false);
    demoClass::KOVPromotion_HideMoreButton();

    addButton(*this, backdrop)->setOpacity(backdropOpacity);
    addProp(*this, {"coin_big-box.png", layout.stall});
    addButton(*this, closeButton, [this] {
        playClick();
        closePressed();
    });
    addProp(*this, layout.coinPlate);
    balance_ = addLabel(*this, "", balanceStyle, layout.balance);
    UpdateCoinLabel();
    schedule(&Stall::UpdateCoinLabel);
}

void Stall::UpdateCoinLabel() {
    balance_->setText(std::to_string(KOVRewards::getCoins()));
}

} // namespace wobbly
