/*
 * Reads an XML property list into a tree of values by way of pugixml. Loading checks the document
 * and parses its root element recursively; lookups then walk the tree, and a missing key leads to
 * a shared absent value, so they can be chained without checks.
 */
#include "engine/core/Plist.h"

#include "engine/core/Files.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

struct PlistParser {
    static Plist parse(pugi::xml_node element) {
        const std::string_view type = element.name();
        Plist value;
        value.present_ = true;
        if (type == "true" || type == "false") {
            value.text_ = type;
        } else if (type == "dict" || type == "array") {
            std::string key;
            for (pugi::xml_node child : element.children()) {
                // A key names the value after it; in an array the key stays empty.
                if (std::string_view(child.name()) == "key")
                    key = child.child_value();
                else
                    value.items_.emplace_back(parse(child)).key_ = key;
            }
        } else {
            value.text_ = element.child_value();
        }
        return value;
    }
};

Plist Plist::load(std::string_view name) {
    const auto bytes = files().read(name);
    if (!bytes)
        return {};
    pugi::xml_document document;
    const bool wellFormed = document.load_buffer(bytes->data(), bytes->size());
    const pugi::xml_node root = document.child("plist").first_child();
    if (!wellFormed || root.type() != pugi::node_element) {
        files().reportMissing(name, "not a property list");
        return {};
    }
    return PlistParser::parse(root);
}

std::string Plist::text(std::string_view fallback) const {
    return present_ ? text_ : std::string(fallback);
}

float Plist::number(float fallback) const {
    float value = fallback;
    // On failure from_chars leaves `value` alone, so "abc" gives the fallback, while "12px" gives
    // 12. It also accepts "inf" and "nan", which the next line turns down.
    std::from_chars(text_.data(), text_.data() + text_.size(), value);
    return std::isfinite(value) ? value : fallback;
}

const Plist& Plist::operator[](std::string_view key) const {
    // Static, because a reference to it is returned.
    static const Plist absent;
    const auto found = std::ranges::find(items_, key, &Plist::key_);
    return found == items_.end() ? absent : *found;
}

} // namespace engine
