/*
 * Turns PNG bytes into premultiplied pixels and back, and averages an image to a new size. Reading
 * starts in openPng, which checks the header before any pixels are allocated; decodePng then
 * decodes in full, while pngContentSize reads only the header and the texts. PNG holds straight
 * alpha and Image premultiplied, so decodePng multiplies and savePng divides. Failures come back
 * as an empty optional or false.
 */
#include "engine/graphics/Image.h"

#include "engine/core/Files.h"

#include <spng.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

constexpr std::uint32_t largestSide = 8192;

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

/// Null unless the bytes start with a sound header.
PngContext openPng(std::string_view bytes, spng_ihdr& header) {
    PngContext png(spng_ctx_new(0), spng_ctx_free);
    // The limits go in before the header is read, as the header is checked against them. The
    // context reads the bytes in place, so they must outlive it.
    if (spng_set_image_limits(png.get(), largestSide, largestSide) ||
        spng_set_png_buffer(png.get(), bytes.data(), bytes.size()) || spng_get_ihdr(png.get(), &header))
        png.reset();
    return png;
}

std::optional<Size> parseSize(std::string_view text) {
    Size size;
    const char* end = text.data() + text.size();
    // Reads "640x480" as 640, skips the one character where the number stopped, whatever it is,
    // then reads 480.
    const char* gap = std::from_chars(text.data(), end, size.width).ptr;
    if (gap != end)
        std::from_chars(gap + 1, end, size.height);
    return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

// Undoes premultiplication, rounding to nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128 =
// 128. A channel above its alpha would pass 255, hence the cap, and alpha 0 would divide by zero.
Color straightened(Color pixel) {
    if (pixel.a == 0)
        return colors::transparent;
    const auto divide = [&](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
    };
    return {divide(pixel.r), divide(pixel.g), divide(pixel.b), pixel.a};
}

} // namespace

bool Image::opaque() const {
    return std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 255; });
}

Image Image::resized(int newWidth, int newHeight) const {
    Image result(newWidth, newHeight);
    for (int row = 0; row < newHeight; ++row) {
        const int top = row * height / newHeight;
        // At least one old row is taken, so enlarging repeats rows: from 2 rows to 3, the new ones
        // take old rows 0, 0 and 1. From 5 to 2 they take rows 0-1 and 2-4.
        const int bottom = std::max(top + 1, (row + 1) * height / newHeight);
        for (int column = 0; column < newWidth; ++column) {
            const int left = column * width / newWidth;
            const int right = std::max(left + 1, (column + 1) * width / newWidth);
            int r = 0, g = 0, b = 0, a = 0;
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    const Color pixel = at(x, y);
                    r += pixel.r, g += pixel.g, b += pixel.b, a += pixel.a;
                }
            }
            const int count = (bottom - top) * (right - left);
            // Adding half the count rounds to nearest. The sums are of premultiplied colours, so
            // clear pixels add no colour of their own.
            const auto mean = [count](int sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
            result.at(column, row) = {mean(r), mean(g), mean(b), mean(a)};
        }
    }
    return result;
}

bool Image::savePng(const std::string& path) const {
    std::vector<Color> straight(pixels.size());
    std::ranges::transform(pixels, straight.begin(), straightened);

    const PngContext png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ihdr header{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 8,
                     SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    // Without this option there would be no buffer to fetch below.
    spng_set_option(png.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, 3);
    if (spng_set_ihdr(png.get(), &header) ||
        spng_encode_image(png.get(), straight.data(), straight.size() * sizeof(Color), SPNG_FMT_PNG,
                          SPNG_ENCODE_FINALIZE))
        return false;

    std::size_t size = 0;
    int error = 0;
    // The encoder hands over ownership of the buffer, which is released with free.
    const std::unique_ptr<void, decltype(&std::free)> bytes(spng_get_png_buffer(png.get(), &size, &error), std::free);
    return bytes && replaceFile(path, {static_cast<const char*>(bytes.get()), size});
}

std::optional<Image> Image::decodePng(std::string_view bytes) {
    spng_ihdr header{};
    const PngContext png = openPng(bytes, header);
    if (!png)
        return std::nullopt;
    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    // Any PNG colour type is converted to four bytes a pixel, with transparency from a tRNS chunk
    // turned into alpha.
    if (spng_decode_image(png.get(), image.pixels.data(), image.pixels.size() * sizeof(Color), SPNG_FMT_RGBA8,
                          SPNG_DECODE_TRNS))
        return std::nullopt;
    for (Color& pixel : image.pixels) {
        if (pixel.a != 255)
            pixel = pixel * Color{pixel.a, pixel.a, pixel.a, 255};
    }
    return image;
}

std::optional<Size> pngContentSize(std::string_view bytes) {
    constexpr std::string_view lastChunk = "IEND\xae\x42\x60\x82";
    spng_ihdr header{};
    const PngContext png = openPng(bytes, header);
    // A file cut short can still have a sound header, so its end is checked too.
    if (!png || !bytes.ends_with(lastChunk))
        return std::nullopt;

    std::uint32_t count = 0;
    // The first call only counts the texts and the second fills them in. It fails where there are
    // none, which leads to the size in pixels; a "size" text that does not parse gives no size at
    // all.
    if (spng_get_text(png.get(), nullptr, &count) == 0) {
        std::vector<spng_text> texts(count);
        spng_get_text(png.get(), texts.data(), &count);
        for (const spng_text& text : texts) {
            if (std::string_view(text.keyword) == "size")
                return parseSize(text.text);
        }
    }
    return Size{static_cast<float>(header.width), static_cast<float>(header.height)};
}

} // namespace engine
