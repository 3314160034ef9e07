#include "Classes/frame/LabelCoins.h"

#include "Classes/frame/Fonts.h"
#include "Classes/frame/GlobalGameState.h"
#include "Classes/frame/KOVRewards.h"

namespace wobbly {

void LabelCoins::init() {
    Sprite* plate = addProp(*this, {"Tool_shop_coin.png", {500, 720}, 0, evenScale});
    number_ = addLabel(*plate, "0", {.font = fonts::rounded, .size = 30, .scale = {1, 1}, .maxWidth = 90},
                       plate->contentSize().centre() + Vec2{30, 0});
    UpdateCoins();
    schedule(&LabelCoins::UpdateCoins);
}

void LabelCoins::UpdateCoins() {
    game.totalGameCoin = KOVRewards::getCoins();
    number_->setText(std::to_string(game.totalGameCoin));
}

} // namespace wobbly
