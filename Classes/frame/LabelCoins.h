#pragma once

#include "Classes/frame/Props.h"
#include "engine/scene/Scene.h"

namespace wobbly {

/// The coin counter at the top of a screen. It follows the stored balance, and keeps `totalGameCoin` equal to it.
class LabelCoins final : public Layer, public Creatable<LabelCoins> {
public:
    static constexpr int layerZ = 100;

private:
    void init() override;
    void ccTouchesMoved(const Touch& touch) override;
    void UpdateCoins();

    Label* number_ = nullptr;
};

} // namespace wobbly
