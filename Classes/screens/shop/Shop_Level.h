#pragma once

#include "Classes/screens/shop/Stall.h"
#include "engine/scene/Scene.h"

namespace wobbly {

/// The not-enough-coins popup. Its one button leads to the mini-games, which then pay for reaching their targets.
class Shop_Level final : public Stall, public Creatable<Shop_Level> {
public:
    Shop_Level();

private:
    enum class Button { close, playMiniGames };

    void init() override;
    void addCaption();
    void ActionOnButton(Button button);
    void backKey() override;
};

} // namespace wobbly
