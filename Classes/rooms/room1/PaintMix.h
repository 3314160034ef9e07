#pragma once

#include "engine/core/Color.h"

namespace wobbly {

/// Two of the pure paints red, green and blue, which every stir runs a little further into each other.
class PaintMix {
public:
    PaintMix(engine::Color first, engine::Color second) : first_(first), second_(second) {}

    /// The first paint with what it has taken up of the second, and the other way round.
    engine::Color back() const { return tinged(first_, second_); }
    engine::Color front() const { return tinged(second_, first_); }
    bool isOf(engine::Color first, engine::Color second) const { return first == first_ && second == second_; }

    bool blended() const { return share_ >= blendedShare; }
    void stir() { share_ += sharePerStir; }

private:
    // Out of 255.
    static constexpr std::uint8_t sharePerStir = 2;
    static constexpr std::uint8_t blendedShare = 240;

    engine::Color tinged(engine::Color paint, engine::Color other) const {
        const auto channel = [this](std::uint8_t own, std::uint8_t added) {
            return static_cast<std::uint8_t>(own + engine::modulate(added, share_));
        };
        return {channel(paint.r, other.r), channel(paint.g, other.g), channel(paint.b, other.b)};
    }

    engine::Color first_;
    engine::Color second_;
    std::uint8_t share_ = 0;
};

} // namespace wobbly
