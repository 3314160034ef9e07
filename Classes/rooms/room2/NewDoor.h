#pragma once

#include <string_view>

/// The pictures of the door that is fitted and painted.
namespace wobbly::newDoor {

inline constexpr std::string_view leaf = "View12_door-part03.png";
inline constexpr std::string_view pane = "View12_door-part01.png";
inline constexpr std::string_view handle = "View12_door-part02.png";
inline constexpr std::string_view frame = "View12_door-part04.png";

} // namespace wobbly::newDoor
