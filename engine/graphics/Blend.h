#pragma once

namespace engine {

enum class BlendFactor { zero, one, sourceAlpha, oneMinusSourceAlpha, destinationColor };

/// How a picture, whose alpha is premultiplied, mixes with what is under it.
struct Blend {
    BlendFactor source = BlendFactor::one;
    BlendFactor destination = BlendFactor::oneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

namespace blends {
inline constexpr Blend normal{};
inline constexpr Blend additive{BlendFactor::one, BlendFactor::one};
/// Brightens what is under the picture in proportion, as a lamp does.
inline constexpr Blend light{BlendFactor::destinationColor, BlendFactor::one};
inline constexpr Blend replace{BlendFactor::one, BlendFactor::zero};
/// Takes away what is under the picture's shape.
inline constexpr Blend erase{BlendFactor::zero, BlendFactor::oneMinusSourceAlpha};
/// Takes away what is under the picture's whole box.
inline constexpr Blend wipe{BlendFactor::zero, BlendFactor::zero};
/// For a texture whose alpha was cut without touching its colours.
inline constexpr Blend straightAlpha{BlendFactor::sourceAlpha, BlendFactor::oneMinusSourceAlpha};
} // namespace blends

/// The colour-write mask.
enum class Channels { all, alphaOnly };

} // namespace engine
