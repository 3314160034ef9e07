#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Straight alpha, laid out as in a PNG file.
struct Pixel {
    uint8_t red, green, blue, alpha;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels; ///< Row by row, from the top.

    const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    Image withoutMargin(int margin) const;
};

/// Throws std::runtime_error if the document cannot be drawn.
Image renderSvg(std::string_view svg, int width, int height);

/// A PNG file whose "size" text chunk tells the engine the picture's content size in units.
std::string encodePng(const Image& image, double contentWidth, double contentHeight);

} // namespace bake
