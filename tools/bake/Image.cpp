/*
 * Turns SVG text into pixels with librsvg and cairo, and pixels into a PNG file in memory with
 * libspng. renderSvg() converts cairo's premultiplied colours to the straight alpha that Pixel
 * holds, which is also the layout encodePng() passes on untouched. Failures in either library
 * become std::runtime_error through the throwIfFailed() overloads.
 */
#include "Image.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <spng.h>

namespace bake {
namespace {

// Ties a C library's object to its release function, so that it is freed even when a later step
// throws.
template <typename T, typename Release>
auto owned(T* pointer, Release* release) {
    return std::unique_ptr<T, Release*>(pointer, release);
}

void throwIfFailed(GError* error) {
    if (!error)
        return;
    std::string message = owned(error, g_error_free)->message;
    // Keeps the message on one line.
    std::erase(message, '\n');
    throw std::runtime_error("cannot be drawn: " + message);
}

void throwIfFailed(int spngResult) {
    if (spngResult != SPNG_OK)
        throw std::runtime_error(fmt::format("cannot be encoded: {}", spng_strerror(spngResult)));
}

// Cairo stores each colour already multiplied by alpha, so it is divided out again, rounding to
// nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0 has to leave early, as it
// would divide by zero.
Pixel unpremultiplied(uint32_t argb) {
    const uint8_t alpha = argb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) -> uint8_t {
        const unsigned value = (argb >> shift) & 0xff;
        return alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), alpha};
}

} // namespace

// The margin must be less than half of each side. A 10 x 8 image with margin 2 leaves 6 x 4, taken
// from rows 2 to 5.
Image Image::withoutMargin(int margin) const {
    Image inner{width - 2 * margin, height - 2 * margin};
    for (int y = margin; y < height - margin; ++y)
        inner.pixels.insert(inner.pixels.end(), &at(margin, y), &at(margin, y) + inner.width);
    return inner;
}

Image renderSvg(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    const auto handle = owned(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    throwIfFailed(error);

    // Cairo draws straight into this buffer, which starts out transparent. It is declared before
    // the surface and so outlives it.
    std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
    const auto surface = owned(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4),
                               cairo_surface_destroy);
    const auto context = owned(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error);
    throwIfFailed(error);
    // Cairo may hold back drawing until the flush, so the buffer must not be read earlier.
    cairo_surface_flush(surface.get());

    Image image{width, height, std::vector<Pixel>(argb.size())};
    std::ranges::transform(argb, image.pixels.begin(), unpremultiplied);
    return image;
}

std::string encodePng(const Image& image, double contentWidth, double contentHeight) {
    const auto encoder = owned(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ihdr header{static_cast<uint32_t>(image.width), static_cast<uint32_t>(image.height), 8,
                     SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    // The text chunk points into this string, which therefore has to stay unchanged until encoding
    // is done. Sizes of 100 and 60.5 give "100 60.5".
    std::string size = fmt::format("{} {}", contentWidth, contentHeight);
    spng_text sizeChunk{.keyword = "size", .type = SPNG_TEXT, .length = size.size(), .text = size.data()};

    throwIfFailed(spng_set_option(encoder.get(), SPNG_ENCODE_TO_BUFFER, 1));
    // Scenes load their pictures while the child waits: "up" is the filter that is quickest to undo.
    throwIfFailed(spng_set_option(encoder.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP));
    throwIfFailed(spng_set_option(encoder.get(), SPNG_IMG_COMPRESSION_LEVEL, 3));
    throwIfFailed(spng_set_ihdr(encoder.get(), &header));
    throwIfFailed(spng_set_text(encoder.get(), &sizeChunk, 1));
    // SPNG_FMT_PNG means the pixels already have the header's format, so Pixel must remain four
    // bytes in the order red, green, blue, alpha.
    throwIfFailed(spng_encode_image(encoder.get(), image.pixels.data(), image.pixels.size() * sizeof(Pixel),
                                    SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));
    size_t length = 0;
    int result = SPNG_OK;
    // The finished buffer belongs to the caller and is released with free(). An error arrives in
    // `result`, which is checked before the bytes are used.
    const auto png = owned(static_cast<char*>(spng_get_png_buffer(encoder.get(), &length, &result)), std::free);
    throwIfFailed(result);
    return {png.get(), length};
}

} // namespace bake
