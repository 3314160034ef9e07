/*
 * Lays out the panel once and keeps the parts needed later: the pause button for hit tests, and
 * the labels for time and score. When the player comes from the tools shop, the score moves right
 * to make room for the target.
 */
#include "Classes/minigames/MiniGameHud.h"

#include "Classes/frame/Fonts.h"
#include "Classes/frame/KovMultiLanguage.h"

#include <algorithm>

namespace wobbly {
namespace {

/// Any higher, and the window's edge cuts into Chinese, Korean or Hindi letters.
constexpr float highestTitle = 748;

} // namespace

MiniGameHud::MiniGameHud(const MiniGameRules& rules) {
    const float lift = rules.look.panelLift;
    addProp(*this, {"Panel_penal.png", {512, 718 + lift}, 0, gridScale + Vec2{0.1, 0.05}});
    pauseButton_ = addProp(*this, {"FallDown_Pause.png", {740, 718}, 0, evenScale});
    addProp(*this, {"Panel_clock.png", {260, 720}, 0, evenScale});
    timer_ = addLabel(*this, "",
                      {.font = fonts::plain, .size = 50, .scale = gridScale * rules.look.timerScale, .maxWidth = 76},
                      grid(340, 716));

    score_ = addCounter("Score", "00", {game.isComeFromToolsShopScreen ? 620 : 539, 700 + lift});
    if (game.isComeFromToolsShopScreen)
        addCounter("Target", std::to_string(rules.target), {450, 700 + lift});
}

Label* MiniGameHud::addCounter(std::string_view titleKey, std::string_view number, GridPoint at) {
    addProp(*this, {"Panel_score.png", at});
    // At 700 the title stands at 745; a lift of 10 would put it at 755, so it is held at 748.
    addLabel(*this, KovMultiLanguageString(titleKey), {.font = fonts::cars, .size = 30, .maxWidth = 150},
             grid(at.x, std::min(at.y + 45, highestTitle)));
    // The target's label is not kept by the constructor, as its number does not change.
    return addLabel(*this, number, {.font = fonts::plain, .size = 50, .maxWidth = 120}, grid(at.x, at.y - 4));
}

} // namespace wobbly
