/*
 * Holds what the command line can ask for, with the help text that lists it. An empty size or data
 * folder means that the user gave none, and whoever reads the options then picks the default.
 */
#pragma once

#include <optional>
#include <span>
#include <string>

namespace desktop {

inline constexpr const char* usage = R"(usage: wobbly-house [OPTION]...

  --size WxH      the size of the window (1152x768, or less on a small display)
  --fullscreen    fill the display
  --data-dir DIR  keep progress and paintings there (~/.local/share/wobbly-house)
  --verbose       print the debug log
  --help          print this

The mouse is a finger, and Escape is the back key.
)";

struct WindowSize {
    int width = 0;
    int height = 0;
};

struct Options {
    std::optional<WindowSize> size;
    std::optional<std::string> dataDirectory;
    bool fullscreen = false;
    bool verbose = false;
    bool help = false;
};

/// Throws `std::invalid_argument` with a line for the user.
Options parseOptions(std::span<char* const> arguments);

} // namespace desktop
