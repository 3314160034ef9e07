/*
 * Shows the coin balance on a plate by polling `KOVRewards::getCoins` on a schedule, so code that
 * changes the balance need not notify the counter.
 */
#include "Classes/frame/LabelCoins.h"

#include "Classes/frame/Fonts.h"
#include "Classes/frame/GlobalGameState.h"
#include "Classes/frame/KOVRewards.h"
#include "Classes/frame/TouchLog.h"

namespace wobbly {

void LabelCoins::init() {
    setTouchEnabled(true);
    Sprite* plate = addProp(*this, {"Tool_shop_coin.png", {500, 720}, 0, evenScale});
    number_ = addLabel(*plate, "0", {.font = fonts::rounded, .size = 30, .scale = {1, 1}, .maxWidth = 90},
                       plate->contentSize().centre() + Vec2{30, 0});
    // Called once directly, so the placeholder "0" does not stand until the first scheduled
    // update.
    UpdateCoins();
    schedule(&LabelCoins::UpdateCoins);
}

void LabelCoins::ccTouchesMoved(const Touch& touch) {
    logTouch(touch);
}

void LabelCoins::UpdateCoins() {
    game.totalGameCoin = KOVRewards::getCoins();
    number_->setText(std::to_string(game.totalGameCoin));
}

} // namespace wobbly
