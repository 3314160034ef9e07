/*
 * Loads an SVG sheet and merges every other sheet it links to into the same document, so that all
 * links with a # become local ones. Rewriting a link gives an unseen file a prefix and queues it;
 * the constructor works through that queue, and each borrowed sheet may add more. Ids, classes and
 * CSS of a borrowed sheet get its prefix so that they cannot clash. Pictures are collected before
 * the borrowing and ids indexed after it. Problems are gathered in `faults` rather than thrown to
 * the caller.
 */
#include "Sheet.h"

#include "Files.h"
#include "Links.h"

#include <cctype>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr double defaultDensity = 1.25;

// "art/a/room.svg" and "../props.svg" give "art/props.svg". The normal form matters because paths
// are keys in `prefixes_`: one file under two spellings would be borrowed twice.
std::string beside(const std::string& path, std::string_view relative) {
    return (fs::path(path).parent_path() / relative).lexically_normal();
}

/// The file named by <?xml-stylesheet ... href="..."?>.
std::string stylesheetOf(pugi::xml_node instruction) {
    // A processing instruction's content is plain text to pugixml, so it is put in a made-up tag
    // to have its attributes parsed.
    pugi::xml_document tag;
    tag.load_string(fmt::format("<tag {}/>", instruction.value()).c_str());
    return tag.first_child().attribute("href").value();
}

/// Keeps the sheet's name readable, since a broken link is reported with its prefix.
std::string prefixFor(const fs::path& path, size_t number) {
    // Number 2 and "my-props.svg" give "sheet2-myprops--". The number keeps files with the same
    // stem apart.
    std::string name = path.stem();
    std::erase_if(name, [](unsigned char c) { return !std::isalnum(c); });
    return fmt::format("sheet{}-{}--", number, name);
}

// The nearest element wins, starting with the element itself. If none has the attribute, the
// result is a null attribute, for which as_double() and as_bool() return their default.
pugi::xml_attribute inherited(pugi::xml_node element, const char* name) {
    while (element && !element.attribute(name))
        element = element.parent();
    return element.attribute(name);
}

Rect boxOf(pugi::xml_node element) {
    std::istringstream numbers(element.attribute("data-box").value());
    double x = 0, y = 0, width = 0, height = 0;
    std::string rest;
    if (!(numbers >> x >> y >> width >> height) || numbers >> rest || width <= 0 || height <= 0)
        throw std::runtime_error("needs data-box=\"centreX centreY width height\"");
    // Boxes give their centre with y running up, while Rect has y running down: "100 700 200 100"
    // becomes left 0 and top 768 - 700 - 50 = 18.
    return {x - width / 2, grid.height - y - height / 2, width, height};
}

Picture pictureOf(pugi::xml_node element) {
    Picture picture{element.attribute("data-picture").value(), element, boxOf(element)};
    picture.density = inherited(element, "data-density").as_double(defaultDensity);
    picture.mayBleed = inherited(element, "data-bleed").as_bool(picture.isBackdrop());
    picture.mayBeEmpty = inherited(element, "data-hitbox").as_bool();
    if (!picture.name.ends_with(".png") || picture.name.find('/') != std::string::npos)
        throw std::runtime_error("is not the name of a PNG file");
    // Written as a negation so that NaN is refused too.
    if (!(picture.density > 0))
        throw std::runtime_error("needs a data-density above 0");
    return picture;
}

} // namespace

Sheet::Sheet(const std::string& path, Faults& faults) {
    try {
        // An absolute path lets a borrowed sheet's link back to this one find the entry below,
        // whose empty prefix leaves our own ids as they are.
        const std::string ownPath = fs::absolute(path).lexically_normal();
        prefixes_[ownPath] = "";
        read(ownPath, document_);
        findPictures(faults); // Before borrowing: the other sheets' pictures are not ours.
        takeIn(ownPath, document_, "");
        // This ends even if sheets link to each other, since localLink() queues a file only the
        // first time it is seen.
        while (!toBorrow_.empty()) {
            const std::string other = toBorrow_.back();
            toBorrow_.pop_back();
            borrow(other);
        }
    } catch (const std::runtime_error& error) {
        faults.push_back(error.what());
    }
    indexIds(faults);
}

pugi::xml_node Sheet::target(std::string_view link) const {
    const auto found = targets_.find(link);
    return found == targets_.end() ? pugi::xml_node{} : found->second;
}

void Sheet::read(const std::string& path, pugi::xml_document& document) {
    // Noted before reading, so that a file that cannot be read is among the sources as well.
    sources_.insert(path);
    const std::string text = readFile(path);
    // parse_pi keeps the xml-stylesheet instructions that styleOf() looks for, which pugixml drops
    // by default.
    const auto result =
        document.load_string(text.c_str(), pugi::parse_default | pugi::parse_pi | pugi::parse_ws_pcdata);
    if (!result) {
        const std::string before = text.substr(0, result.offset);
        throw std::runtime_error(
            fmt::format("{} in line {} of {}", result.description(), std::ranges::count(before, '\n') + 1, path));
    }
}

/// All of a document's CSS, in order of precedence. Its <style> elements are removed.
std::string Sheet::styleOf(const std::string& path, const pugi::xml_document& document) {
    std::string css;
    // Linked stylesheets come first, so rules in <style> win where both are equally specific.
    for (pugi::xml_node instruction : document.children("xml-stylesheet")) {
        const std::string file = beside(path, stylesheetOf(instruction));
        sources_.insert(file);
        css += readFile(file);
    }
    for (const pugi::xpath_node& style : document.select_nodes("//style")) {
        for (pugi::xml_node text : style.node().children())
            css += text.value();
        style.parent().remove_child(style.node());
    }
    return css;
}

void Sheet::takeIn(const std::string& path, const pugi::xml_document& document, const std::string& prefix) {
    const LinkMap toLocal = [&](std::string_view link) { return localLink(path, link); };
    // Links are mapped before the selectors are prefixed. styleOf() also has to run before the
    // walk below, since it takes the <style> elements out.
    const std::string css = mapUrls(styleOf(path, document), toLocal);
    css_ += prefix.empty() ? css : prefixSelectors(css, prefix);
    forEachElement(document.document_element(), [&](pugi::xml_node element) {
        mapLinks(element, toLocal);
        prefixNames(element, prefix);
    });
}

void Sheet::borrow(const std::string& path) {
    // This refers into `prefixes_`, to which takeIn() can add entries, so that container must not
    // move its elements when it grows.
    const std::string& prefix = prefixes_.at(path);
    pugi::xml_document other;
    read(path, other);
    takeIn(path, other, prefix);
    // The class sits on a wrapper because the prefixed selectors match only what lies inside an
    // element of that class, and the borrowed root must match too.
    pugi::xml_node scope = root().append_child("defs");
    scope.append_attribute("class") = prefix.c_str();
    scope.append_copy(other.document_element());
}

/// What a link in the sheet at `path` becomes in our document.
std::string Sheet::localLink(const std::string& path, std::string_view link) {
    const size_t hash = link.find('#');
    if (hash == std::string_view::npos)
        return std::string(link);
    const std::string file = hash == 0 ? path : beside(path, link.substr(0, hash));
    // If "props.svg#duck" is the first link to another sheet, `prefixes_` holds one entry and the
    // link becomes "#sheet1-props--duck". A known file keeps its prefix.
    const auto [entry, isNew] = prefixes_.try_emplace(file, prefixFor(file, prefixes_.size()));
    if (isNew)
        toBorrow_.push_back(file);
    return fmt::format("#{}{}", entry->second, link.substr(hash + 1));
}

void Sheet::findPictures(Faults& faults) {
    std::set<std::string> names;
    forEachElement(root(), [&](pugi::xml_node element) {
        const pugi::xml_attribute name = element.attribute("data-picture");
        if (!name)
            return;
        // Caught for each element, so one bad picture does not hide the faults of the rest.
        try {
            if (!names.insert(name.value()).second)
                throw std::runtime_error("is defined twice in this sheet");
            pictures_.push_back(pictureOf(element));
        } catch (const std::runtime_error& error) {
            faults.push_back(fmt::format("\"{}\" {}", name.value(), error.what()));
        }
    });
}

void Sheet::indexIds(Faults& faults) {
    forEachElement(root(), [&](pugi::xml_node element) {
        const pugi::xml_attribute id = element.attribute("id");
        // Keys include the #, so target() can look a link up as written. Of two equal ids the
        // first in the document stays.
        if (id && !targets_.try_emplace(fmt::format("#{}", id.value()), element).second)
            faults.push_back(fmt::format("two elements have the id \"{}\"", id.value()));
    });
}

} // namespace bake
