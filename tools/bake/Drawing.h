#pragma once

#include "Image.h"
#include "Sheet.h"

namespace bake {

/// One element of a sheet as an SVG document of its own: the element, its ancestors without their other children, and
/// what those link to. That is quick to parse, and lets the viewport, to which librsvg clips every translucent group,
/// lie wherever the element does.
class Drawing {
public:
    /// Throws std::runtime_error if a link leads nowhere.
    Drawing(const Sheet& sheet, pugi::xml_node element);

    /// Adds a rectangle, painted as the CSS declarations in `style` say, behind or in front of everything so far.
    void addBehind(const Rect& rect, const char* style);
    void addInFront(const Rect& rect, const char* style);

    /// Maps `region` exactly onto an image of the given size.
    Image render(const Rect& region, int width, int height);

private:
    pugi::xml_document document_;
};

} // namespace bake
