#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory, top row first, with premultiplied alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int columns, int rows, Color fill = colors::transparent)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    Color& at(int column, int row) { return pixels[static_cast<std::size_t>(row) * width + column]; }
    Color at(int column, int row) const { return pixels[static_cast<std::size_t>(row) * width + column]; }
    bool opaque() const;

    /// Each new pixel is the mean of the old ones that it covers.
    Image resized(int newWidth, int newHeight) const;

    /// The file is written whole or not at all.
    [[nodiscard]] bool savePng(const std::string& path) const;
    static std::optional<Image> decodePng(std::string_view bytes);
};

/// The size in picture units, without decoding: the bake's "size" text, or else the size in pixels.
std::optional<Size> pngContentSize(std::string_view bytes);

} // namespace engine
