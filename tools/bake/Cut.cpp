#include "Cut.h"

#include "Drawing.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace bake {
namespace {

constexpr double watchedMargin = 40; // Units round a box in which we look for what it cuts off.
constexpr int faintAlpha = 24;       // The tail of a glow may be cut; a shadow may not.
constexpr int longestSide = 8192;    // Pixels.

int pixelsFor(double units, double density) {
    constexpr double roundingError = 1e-6;
    const double pixels = std::max(1.0, std::ceil(units * density - roundingError));
    if (pixels > longestSide)
        throw std::runtime_error(fmt::format("would be more than {} pixels across", longestSide));
    return static_cast<int>(pixels);
}

/// How far the drawing reaches into the image's margin on each side, in words; empty if it does not.
std::string overhang(const Image& image, int margin, double density) {
    int left = 0, right = 0, top = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).alpha <= faintAlpha)
                continue;
            left = std::max(left, margin - x);
            right = std::max(right, margin - (image.width - 1 - x));
            top = std::max(top, margin - y);
            bottom = std::max(bottom, margin - (image.height - 1 - y));
        }
    }
    std::vector<std::string> sides;
    for (const auto& [side, pixels] : {std::pair{"left", left}, {"right", right}, {"top", top}, {"bottom", bottom}})
        if (pixels > 0)
            sides.push_back(fmt::format("{} by {}{}", side, std::ceil(pixels / density), pixels == margin ? "+" : ""));
    return fmt::format("{}", fmt::join(sides, ", "));
}

/// Where two shapes meet in the middle of a pixel, anti-aliasing leaves a translucent hairline. An image that is opaque
/// but for such lines is meant to be opaque.
void sealSeams(Image& image) {
    const size_t translucent = std::ranges::count_if(image.pixels, [](Pixel pixel) { return pixel.alpha < 255; });
    const bool hasHole = std::ranges::any_of(image.pixels, [](Pixel pixel) { return pixel.alpha < 128; });
    if (hasHole || translucent > image.pixels.size() / 20)
        return;
    for (Pixel& pixel : image.pixels)
        pixel.alpha = 255;
}

Image cut(const Sheet& sheet, const Picture& picture, Faults& faults) {
    const Rect& box = picture.box;
    const int width = pixelsFor(box.width, picture.density);
    const int height = pixelsFor(box.height, picture.density);
    const int margin = pixelsFor(watchedMargin, picture.density);
    const Rect region = box.grown(margin * box.width / width, margin * box.height / height);
    const Image watched = Drawing(sheet, picture.element).render(region, width + 2 * margin, height + 2 * margin);

    if (const std::string sides = picture.mayBleed ? "" : overhang(watched, margin, picture.density); !sides.empty())
        faults.push_back(fmt::format("\"{}\" is cut off by its box: {} units", picture.name, sides));

    Image image = watched.withoutMargin(margin);
    if (!picture.mayBeEmpty && std::ranges::all_of(image.pixels, [](Pixel pixel) { return pixel.alpha == 0; }))
        faults.push_back(fmt::format("\"{}\" has nothing visible in its box", picture.name));
    if (picture.isBackdrop())
        sealSeams(image);
    return image;
}

} // namespace

void cutPictures(const Sheet& sheet, Faults& faults, const std::function<void(const Picture&, const Image&)>& take) {
    for (const Picture& picture : sheet.pictures()) {
        try {
            take(picture, cut(sheet, picture, faults));
        } catch (const std::runtime_error& error) {
            faults.push_back(fmt::format("\"{}\" {}", picture.name, error.what()));
        }
    }
}

Image preview(const Sheet& sheet, bool outlineBoxes) {
    Drawing drawing(sheet, sheet.root());
    Rect region = grid;
    for (const Picture& picture : sheet.pictures()) {
        region = region.joined(picture.box);
        if (outlineBoxes)
            drawing.addInFront(picture.box, "fill: none; stroke: #e0c; stroke-width: 1");
    }
    drawing.addBehind(region, "fill: #b8bcc2");
    return drawing.render(region, pixelsFor(region.width, 1), pixelsFor(region.height, 1));
}

} // namespace bake
