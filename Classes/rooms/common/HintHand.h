#pragma once

#include "Classes/frame/Props.h"

namespace wobbly {

/// The hand that offers the next tool, and withdraws when it is taken.
class HintHand {
public:
    struct Slide {
        double seconds = 0.5;
        Ease ease = Ease::backInOut;
    };
    static constexpr Slide swooping{0.5, Ease::backInOut};
    static constexpr Slide steady{0.5, Ease::none};

    HintHand() = default;
    HintHand(Node& parent, const Prop& prop) : sprite_(addProp(parent, prop)) {}

    Sprite& sprite() const { return *sprite_; }
    void slideTo(GridPoint point, Slide slide = swooping) const {
        sprite_->runAlone(eased(slide.ease, moveTo(slide.seconds, point)));
    }

private:
    Sprite* sprite_ = nullptr;
};

} // namespace wobbly
