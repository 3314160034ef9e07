/*
 * Lays text out with Pango and turns it into a size or an image. Both measure and rasterise go
 * through layOut, which resolves the font alias and sets font, line height and string on one
 * shared layout. Each call overwrites the last, so a layout must be read before the next text is
 * laid out. The Pango objects are made at the first layout and kept as long as the typesetter.
 */
#include "engine/graphics/Typesetter.h"

#include "engine/core/Files.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <set>

namespace engine {
namespace {

// A unique_ptr for C objects whose deleter calls the given release function; the lambda has no
// state, so the pointer needs no deleter passed to it.
template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

/// In font sizes, for every script: left to itself an Arabic font takes more than two, and bursts any layout.
constexpr float lineHeight = 1.25f;

// Looks only at the first family of a list: "Quicksand, Noto Sans" is judged by "Quicksand".
// Without a comma, find gives npos and substr takes the whole string.
bool isInstalled(PangoFontMap* fonts, std::string_view families) {
    const std::string first(families.substr(0, families.find(',')));
    return pango_font_map_get_family(fonts, first.c_str()) != nullptr;
}

} // namespace

// The context and layout that every text shares. The layout is made from the context, so the
// context must stay declared before it.
struct Typesetter::Pango {
    Pango() {
        // Without hinting, text has the same shape at whatever size it is rasterised.
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context, options.get());
        pango_context_set_round_glyph_positions(context, false);
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    }
    ~Pango() {
        g_object_unref(layout);
        g_object_unref(context);
    }

    PangoRectangle extents() const {
        PangoRectangle logical;
        pango_layout_get_pixel_extents(layout, nullptr, &logical);
        return logical;
    }

    // Each thread has a default font map of its own: this one serves, whichever thread goes on to use it.
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoLayout* layout = pango_layout_new(context);
    // Font names as texts give them, before aliasing; one already here is not looked up or
    // reported again.
    std::set<std::string> checkedFonts;
};

Typesetter::Typesetter() = default;

// FcInit loads the process's default configuration, and does nothing if that is already loaded.
std::jthread Typesetter::startFontLookup() {
    return std::jthread([] { FcInit(); });
}
// Defined here, where Pango is a complete type, as the unique_ptr must be able to delete it.
Typesetter::~Typesetter() = default;

void Typesetter::aliasFont(std::string_view name, std::string_view description) {
    aliases_[std::string(name)] = description;
}

Typesetter::Pango& Typesetter::layOut(const Text& text) {
    if (!pango_)
        pango_ = std::make_unique<Pango>();

    const auto alias = aliases_.find(text.font);
    // Aliases are followed one step only: a description that is itself an alias is passed to Pango
    // as it stands.
    const std::string& description = alias == aliases_.end() ? text.font : alias->second;
    const Owned<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string(description.c_str()));
    if (pango_->checkedFonts.insert(text.font).second) {
        const char* families = pango_font_description_get_family(font.get());
        // The family is null when the description names none, which is reported like a font that
        // is not installed.
        if (!families || !isInstalled(pango_context_get_font_map(pango_->context), families))
            files().reportMissing(text.font, "font not installed");
    }

    // An absolute size does not depend on the font map's resolution. Pango counts in units of
    // 1/1024, so size 20 becomes 20480, and its line height below 1.25 * 20 * 1024 = 25600, or 25
    // units.
    pango_font_description_set_absolute_size(font.get(), text.fontSize * PANGO_SCALE);
    pango_layout_set_font_description(pango_->layout, font.get());
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    // The list takes ownership of the attribute, which therefore has no Owned of its own.
    pango_attr_list_insert(attributes.get(), pango_attr_line_height_new_absolute(
                                                 static_cast<int>(lineHeight * text.fontSize * PANGO_SCALE)));
    pango_layout_set_attributes(pango_->layout, attributes.get());
    pango_layout_set_text(pango_->layout, text.string.c_str(), -1);
    return *pango_;
}

Size Typesetter::measure(const Text& text) {
    const Pango& pango = layOut(text);
    if (pango_layout_get_unknown_glyphs_count(pango.layout) > 0)
        files().reportMissing(text.string, "no installed font has its letters");
    const PangoRectangle extents = pango.extents();
    return {static_cast<float>(extents.width), static_cast<float>(extents.height)};
}

Image Typesetter::rasterise(const Text& text, const Rect& box, Vec2 pixelsPerUnit) {
    const auto pixels = [](float exact) { return std::clamp(static_cast<int>(std::ceil(exact)), 1, 4096); };
    Image image(pixels(box.width() * pixelsPerUnit.x), pixels(box.height() * pixelsPerUnit.y));

    const Pango& pango = layOut(text);
    const PangoRectangle extents = pango.extents();
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, image.width, image.height));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    // The scale comes from the rounded and clamped image size, not from pixelsPerUnit, so the box
    // always fills the image exactly. A width of 100.2 at 2 pixels per unit gives 201 pixels and a
    // scale of about 2.006.
    cairo_scale(cairo.get(), image.width / box.width(), image.height / box.height());
    // Cairo's y runs down from the top of the box, while the box's runs up from the foot of the
    // text. With a box top of 22 and a text height of 20, the layout starts 2 units down.
    // Subtracting the extents' own origin puts their corner, not the layout's, at that point.
    cairo_move_to(cairo.get(), -box.left - extents.x, box.top - extents.height - extents.y);
    pango_cairo_layout_path(cairo.get(), pango.layout);
    cairo_fill(cairo.get());
    // Cairo may still hold drawing back; it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface.get());

    const unsigned char* coverage = cairo_image_surface_get_data(surface.get());
    // Rows may be padded, so they are stepped by the stride and not by the width.
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            const std::uint8_t ink = coverage[row * stride + column];
            // White multiplied by its alpha: half coverage, 128, gives 128 in all four channels.
            image.at(column, row) = {ink, ink, ink, ink};
        }
    }
    return image;
}

} // namespace engine
