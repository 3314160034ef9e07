/*
 * Points each of the game's font names at one of two free families, with a shared tail of fonts
 * for other scripts.
 */
#include "Classes/frame/Fonts.h"

#include "engine/graphics/Typesetter.h"

namespace wobbly {

void installFonts() {
    // Covers Arabic, Devanagari and Chinese, which the two lettering families lack.
    const std::string otherScripts = "Noto Sans, Noto Sans Arabic, Noto Sans Devanagari, WenQuanYi Micro Hei, Bold";
    for (const auto name : {fonts::plain, fonts::plainCapital, fonts::rounded, fonts::verdana, fonts::cars})
        engine::typesetter().aliasFont(name, "Quicksand, " + otherScripts);
    for (const auto name : {fonts::babycakes, fonts::cookies, fonts::castle, fonts::brady})
        engine::typesetter().aliasFont(name, "Comic Neue, " + otherScripts);
}

} // namespace wobbly
