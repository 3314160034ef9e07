#pragma once

#include <string_view>

namespace wobbly {

namespace fonts {
inline constexpr std::string_view plain = "arial";
inline constexpr std::string_view plainCapital = "Arial";
inline constexpr std::string_view rounded = "Arial Rounded MT Bold";
inline constexpr std::string_view verdana = "Verdana";
inline constexpr std::string_view babycakes = "Babycakes";
inline constexpr std::string_view cookies = "Cookies";
inline constexpr std::string_view cars = "Cars";
inline constexpr std::string_view castle = "BlackCastleMF";
inline constexpr std::string_view brady = "Brady Bunch Remastered";
} // namespace fonts

/// Makes the game's font names stand for free fonts that are installed.
void installFonts();

} // namespace wobbly
