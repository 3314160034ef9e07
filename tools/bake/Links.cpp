/*
 * Finds and rewrites the references inside SVG and CSS text with simple scans rather than a CSS
 * parser. The mapping functions pass each link to a callback and put its answer in place, so
 * returning the link unchanged makes them plain visitors. prefixNames() and prefixSelectors() must
 * be given the same prefix, or a stylesheet no longer matches its elements.
 */
#include "Links.h"

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

constexpr auto npos = std::string_view::npos;

std::string_view unquoted(std::string_view text) {
    constexpr auto padding = " '\"";
    const size_t first = text.find_first_not_of(padding);
    return first == npos ? std::string_view{} : text.substr(first, text.find_last_not_of(padding) - first + 1);
}

std::string withoutComments(std::string css) {
    for (size_t start = 0; (start = css.find("/*", start)) != npos;) {
        const size_t end = css.find("*/", start + 2);
        css.erase(start, end == npos ? npos : end + 2 - start);
    }
    return css;
}

} // namespace

std::string mapUrls(std::string_view text, const LinkMap& map) {
    constexpr std::string_view opening = "url(";
    std::string result;
    for (size_t start; (start = text.find(opening)) != npos;) {
        start += opening.size();
        // The closing bracket stays in `text` and is copied with the next piece. Quotes are
        // dropped: url('#a') passes on #a and becomes url(...) around the answer. An unclosed url(
        // runs to the end.
        const size_t end = std::min(text.find(')', start), text.size());
        result += text.substr(0, start);
        result += map(unquoted(text.substr(start, end - start)));
        text.remove_prefix(end);
    }
    return result += text;
}

void mapLinks(pugi::xml_node element, const LinkMap& map) {
    for (pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        const std::string_view value = attribute.value();
        // An href is a link as a whole; other attributes, such as style or fill, can only hold
        // links inside url(...).
        const std::string mapped = name == "href" || name == "xlink:href" ? map(value) : mapUrls(value, map);
        if (mapped != value)
            attribute.set_value(mapped.c_str());
    }
}

void forEachElement(pugi::xml_node element, const std::function<void(pugi::xml_node)>& visit) {
    visit(element);
    for (pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element)
            forEachElement(child, visit);
}

void prefixNames(pugi::xml_node element, const std::string& prefix) {
    if (pugi::xml_attribute id = element.attribute("id"))
        id.set_value((prefix + id.value()).c_str());
    if (pugi::xml_attribute classes = element.attribute("class")) {
        std::istringstream names(classes.value());
        std::string prefixed;
        for (std::string name; names >> name;)
            prefixed += prefix + name + ' ';
        classes.set_value(prefixed.c_str());
    }
}

// With prefix "p", ".a,#b{fill:#fff}" becomes ".p .pa,.p #pb{fill:#fff}". Declarations are copied
// as they are, so the # of a colour gets no prefix. Rules must be flat, since the first } ends a
// block. Comments go first because a comma or brace in them would be taken for syntax.
std::string prefixSelectors(std::string_view css, const std::string& prefix) {
    const std::string scope = '.' + prefix + ' ';
    std::string result;
    std::string selector = scope;
    bool inDeclarations = false;
    for (const char c : withoutComments(std::string(css))) {
        if (inDeclarations) {
            result += c;
            inDeclarations = c != '}';
        } else if (c == ',' || c == '{') {
            result += selector + c;
            selector = scope;
            inDeclarations = c == '{';
        } else {
            selector += c;
            if (c == '.' || c == '#')
                selector += prefix;
        }
    }
    return result;
}

} // namespace bake
