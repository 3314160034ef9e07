/*
 * Turns the command line into options in one pass from left to right. An option that takes a value
 * pulls it from the loop's own iterator, so the loop goes on behind it. A repeated option replaces
 * its earlier value, and the first argument that does not fit ends the pass with an exception.
 */
#include "desktop/Options.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace desktop {
namespace {

constexpr int shortestSide = 64;
constexpr int longestSide = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // "800px" stops the parser before the end and is refused. Empty or overflowing text leaves the
    // side at 0, which the range refuses.
    const bool whole = std::from_chars(text.data(), end, side).ptr == end;
    return whole && side >= shortestSide && side <= longestSide ? std::optional(side) : std::nullopt;
}

WindowSize parseSize(std::string_view text) {
    const auto x = text.find('x');
    const auto width = parseSide(text.substr(0, x));
    // Without an x, `x + 1` would wrap to 0 and "800" would pass as 800 by 800.
    const auto height = x == text.npos ? std::nullopt : parseSide(text.substr(x + 1));
    if (!width || !height)
        throw std::invalid_argument(
            fmt::format("bad size '{}': give WIDTHxHEIGHT, each from {} to {}", text, shortestSide, longestSide));
    return {*width, *height};
}

} // namespace

Options parseOptions(std::span<char* const> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        const auto value = [&] {
            if (next == arguments.end() || **next == '\0')
                throw std::invalid_argument(fmt::format("{} needs a value", option));
            return *next++;
        };
        if (option == "--size")
            options.size = parseSize(value());
        else if (option == "--data-dir")
            options.dataDirectory = value();
        else if (option == "--fullscreen")
            options.fullscreen = true;
        else if (option == "--verbose")
            options.verbose = true;
        else if (option == "--help")
            options.help = true;
        else
            throw std::invalid_argument(fmt::format("unknown option '{}' (try --help)", option));
    }
    return options;
}

} // namespace desktop
