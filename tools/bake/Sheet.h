#pragma once

#include "Rect.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace bake {

using Faults = std::vector<std::string>;

/// An element with a data-picture attribute.
struct Picture {
    std::string name;
    pugi::xml_node element;
    Rect box;
    double density = 0; ///< Pixels per unit.
    bool mayBleed = false;
    bool mayBeEmpty = false;

    bool isBackdrop() const { return box.width >= grid.width && box.height >= grid.height; }
};

/// An SVG sheet, made self-contained: librsvg loads nothing from a parent folder, so the stylesheets and the other
/// sheets that it links to are taken into one document, each sheet's ids and classes under a prefix of its own.
class Sheet {
public:
    /// What is wrong with the sheet is added to `faults`; whatever is sound can still be drawn.
    Sheet(const std::string& path, Faults& faults);

    const std::vector<Picture>& pictures() const { return pictures_; }
    /// The files that were read, or should have been.
    const std::set<std::string>& sources() const { return sources_; }
    const std::string& css() const { return css_; }
    pugi::xml_node root() const { return document_.document_element(); }
    /// The element that a link such as "#duck" leads to, or a null node.
    pugi::xml_node target(std::string_view link) const;

private:
    void read(const std::string& path, pugi::xml_document& document);
    std::string styleOf(const std::string& path, const pugi::xml_document& document);
    void takeIn(const std::string& path, const pugi::xml_document& document, const std::string& prefix);
    void borrow(const std::string& path);
    std::string localLink(const std::string& path, std::string_view link);
    void findPictures(Faults& faults);
    void indexIds(Faults& faults);

    pugi::xml_document document_;
    std::string css_;
    std::vector<Picture> pictures_;
    std::set<std::string> sources_;
    std::map<std::string, std::string> prefixes_; ///< By the sheet's path.
    std::vector<std::string> toBorrow_;
    std::map<std::string, pugi::xml_node, std::less<>> targets_; ///< By link.
};

} // namespace bake
