#pragma once

#include <cstdint>

namespace engine {

/// Straight (not premultiplied) red, green, blue and alpha.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
};

/// The product of two channels, with 255 standing for 1.
constexpr std::uint8_t modulate(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

constexpr Color operator*(Color x, Color y) {
    return {modulate(x.r, y.r), modulate(x.g, y.g), modulate(x.b, y.b), modulate(x.a, y.a)};
}

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color red{255, 0, 0};
inline constexpr Color green{0, 255, 0};
inline constexpr Color blue{0, 0, 255};
inline constexpr Color transparent{0, 0, 0, 0};
} // namespace colors

} // namespace engine
