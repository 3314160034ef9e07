/*
 * Builds a small SVG document around one element of a sheet and renders any region of it.
 * Selection first walks the links to find what the element needs, then copies that part of the
 * tree into an outer <svg> frame. Rectangles can be added to the frame before or after the copied
 * scene, and render() points the frame's viewBox at the wanted region before passing the text to
 * renderSvg().
 */
#include "Drawing.h"

#include "Links.h"

#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace bake {
namespace {

// Removing first keeps the attribute unique, as appending alone would write it twice on a second
// call, for instance when render() runs again.
void set(pugi::xml_node element, const char* name, const std::string& value) {
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

void setSize(pugi::xml_node element, double width, double height) {
    set(element, "width", fmt::format("{}", width));
    set(element, "height", fmt::format("{}", height));
}

void shapeRect(pugi::xml_node element, const Rect& rect, const char* style) {
    element.append_attribute("x") = rect.left;
    element.append_attribute("y") = rect.top;
    element.append_attribute("style") = style;
    setSize(element, rect.width, rect.height);
}

/// The elements of a sheet that it takes to draw one of them.
class Selection {
public:
    Selection(const Sheet& sheet, pugi::xml_node subject) : sheet_(sheet), subject_(subject) {
        // Ancestors are not kept whole, but their own links count: a clip path or filter on a
        // group also affects the subject inside it.
        for (pugi::xml_node node = subject; node; node = node.parent()) {
            drawn_.insert(node);
            followLinks(node);
        }
        keep(subject);
        // The stylesheet serves the whole sheet, so a target it names but the sheet lacks is
        // passed over here, while a broken link in an attribute throws.
        mapUrls(sheet.css(), [this](std::string_view link) {
            if (const pugi::xml_node target = sheet_.target(link))
                keep(target);
            return std::string(link);
        });
    }

    /// Copies what is selected of `node`. Everything keeps its ancestors, since styles depend on them.
    pugi::xml_node copy(pugi::xml_node node, pugi::xml_node parent) const {
        // An ancestor that is itself linked to is in both sets. It is copied as a shell like other
        // ancestors, or it would bring all its other children along.
        if (node == subject_ || (whole_.contains(node) && !drawn_.contains(node)))
            return parent.append_copy(node);
        pugi::xml_node shell = parent.append_child(node.name());
        for (pugi::xml_attribute attribute : node.attributes())
            shell.append_copy(attribute);
        for (pugi::xml_node child : node.children()) {
            // A child beside the drawn path is there only because something links to it. Inside
            // <defs> it can be referred to without being painted in its own place.
            const bool mustHide = drawn_.contains(node) && !drawn_.contains(child);
            if (kept_.contains(child))
                copy(child, mustHide ? shell.append_child("defs") : shell);
        }
        return shell;
    }

private:
    void keep(pugi::xml_node element) {
        // Stopping at an element already seen also ends circles of links.
        if (!whole_.insert(element).second)
            return;
        // copy() descends only into kept nodes, so it could not reach the element without its
        // ancestors.
        for (pugi::xml_node node = element; node; node = node.parent())
            kept_.insert(node);
        forEachElement(element, [this](pugi::xml_node part) { followLinks(part); });
    }

    void followLinks(pugi::xml_node element) {
        mapLinks(element, [this](std::string_view link) {
            const pugi::xml_node target = sheet_.target(link);
            if (!target)
                throw std::runtime_error(fmt::format("links to \"{}\", which does not exist", link));
            keep(target);
            // The link is returned unchanged because mapLinks() serves here just to visit the
            // links.
            return std::string(link);
        });
    }

    const Sheet& sheet_;
    pugi::xml_node subject_;
    std::set<pugi::xml_node> drawn_; ///< The subject and its ancestors.
    std::set<pugi::xml_node> whole_; ///< The subject and what is linked to.
    std::set<pugi::xml_node> kept_;  ///< Those and their ancestors.
};

} // namespace

Drawing::Drawing(const Sheet& sheet, pugi::xml_node element) {
    pugi::xml_node frame = document_.append_child("svg");
    set(frame, "xmlns", "http://www.w3.org/2000/svg");
    set(frame, "preserveAspectRatio", "none");
    frame.append_child("style").text() = sheet.css().c_str();

    // The sheet stays an <svg> inside the frame, so that percentages still refer to the grid.
    pugi::xml_node scene = Selection(sheet, element).copy(sheet.root(), frame);
    // Without a viewBox, one unit of the scene is one unit of the frame, so regions can be given
    // in sheet coordinates. Visible overflow keeps what lies outside the 1024 x 768 grid.
    scene.remove_attribute("viewBox");
    set(scene, "overflow", "visible");
    setSize(scene, grid.width, grid.height);
}

// SVG paints in document order, so the first child lies behind the scene and the last one in
// front.
void Drawing::addBehind(const Rect& rect, const char* style) {
    shapeRect(document_.document_element().prepend_child("rect"), rect, style);
}

void Drawing::addInFront(const Rect& rect, const char* style) {
    shapeRect(document_.document_element().append_child("rect"), rect, style);
}

Image Drawing::render(const Rect& region, int width, int height) {
    pugi::xml_node frame = document_.document_element();
    set(frame, "viewBox", fmt::format("{} {} {} {}", region.left, region.top, region.width, region.height));
    setSize(frame, width, height);
    std::ostringstream svg;
    document_.save(svg, "", pugi::format_raw);
    return renderSvg(svg.view(), width, height);
}

} // namespace bake
