#pragma once

#include "Classes/screens/shop/Stall.h"
#include "engine/scene/Scene.h"

namespace wobbly {

/// The shop where coins buy the tool sets that open rooms 2 to 5.
class ShopScreenTools final : public Stall, public Creatable<ShopScreenTools> {
public:
    struct ToolSet;

    ShopScreenTools();

private:
    /// A tool set as the shop shows it.
    struct Offer {
        const ToolSet* set;
        MenuItem* card;
        Sprite* pricePlate;
        Label* price;
        Sprite* tick;
    };

    void init() override;
    void addOffer(Menu& shelf, const ToolSet& set);
    void JustClicked(const ToolSet& set);
    /// Ticks off the sets that the child owns.
    void CheckInApp();
    void closePressed();
    void ccTouchesBegan(const Touch& touch) override;
    void backKey() override;

    std::vector<Offer> offers_;
};

} // namespace wobbly
