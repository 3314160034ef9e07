#pragma once

#include "Classes/frame/Props.h"

namespace wobbly {

/// A film of dust that thins by one step of opacity with every rub.
class Dust {
public:
    Dust() = default;
    /// It is clear until it settles. Each rub is logged under `logName`.
    Dust(Node& scene, const Prop& prop, std::string_view logName);

    const Sprite& sprite() const { return *sprite_; }
    void settle(double seconds) const { sprite_->runAlone(fadeIn(seconds)); }
    /// Returns whether the dust is gone, as it is with the 256th rub.
    bool rub();

private:
    Sprite* sprite_ = nullptr;
    std::string_view logName_;
    int alpha_dust = 255;
};

} // namespace wobbly
