#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

// How the parts of an SVG file refer to each other: by href, by url(...) and by CSS selector.
namespace bake {

/// Gets a link such as "#duck" or "../props.svg#duck" and returns what is to stand in its place.
using LinkMap = std::function<std::string(std::string_view link)>;

/// Maps the link of every url(...) in a stylesheet or an attribute's value.
std::string mapUrls(std::string_view text, const LinkMap& map);

/// Maps the links in one element's attributes.
void mapLinks(pugi::xml_node element, const LinkMap& map);

/// Calls `visit` for an element and for all elements within it, in document order.
void forEachElement(pugi::xml_node element, const std::function<void(pugi::xml_node)>& visit);

/// Puts `prefix` before an element's id and before each of its classes.
void prefixNames(pugi::xml_node element, const std::string& prefix);

/// Confines a stylesheet to what lies inside an element of class `prefix` and has been through prefixNames().
std::string prefixSelectors(std::string_view css, const std::string& prefix);

} // namespace bake
