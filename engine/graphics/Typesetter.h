#pragma once

#include "engine/graphics/Image.h"

#include <map>
#include <memory>
#include <thread>

namespace engine {

/// Lines are centred on one another.
struct Text {
    std::string string;
    std::string font;
    float fontSize = 0;
};

/// Shapes and rasterises text in any script, through Pango.
class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    /// Starts reading the system's font configuration on a thread of its own, which the first text would otherwise
    /// wait for. A host calls it before it makes its window; the thread is joined when the result goes.
    [[nodiscard]] static std::jthread startFontLookup();

    /// Makes a font name stand for installed fonts, given as Pango describes them: "Quicksand, Noto Sans Bold".
    void aliasFont(std::string_view name, std::string_view description);

    Size measure(const Text& text);
    /// White on clear, of a box of the text's own units, y up from the corner of what `measure` gives.
    Image rasterise(const Text& text, const Rect& box, Vec2 pixelsPerUnit);

private:
    struct Pango;
    Pango& layOut(const Text& text);

    std::map<std::string, std::string, std::less<>> aliases_;
    std::unique_ptr<Pango> pango_;
};

Typesetter& typesetter();

} // namespace engine
