#include "Classes/rooms/common/LoadingOverlay.h"

#include "Classes/frame/GlobalGameState.h"
#include "Classes/frame/Props.h"

namespace wobbly {
namespace {

constexpr Prop gears[] = {
    {"Morsk_Mainscreen_Tgher-wheel-1.png", {217, 388}, 0, evenScale},
    {"Morsk_Mainscreen_Tgher-wheel-2.png", {747, 423}, 0, evenScale},
    {"Morsk_Mainscreen_Tgher-wheel-3.png", {481, 546}, 0, evenScale},
    {"Morsk_Mainscreen_Tgher-wheel-4.png", {498, 280}, 0, evenScale},
};

constexpr Vec2 toolScale = gridScale * 0.8;

Action rocking(float degrees) {
    return repeatForever(sequence(together(scaleTo(0.5, gridScale * 0.85), rotateBy(0.5, degrees)),
                                  together(scaleTo(0.5, toolScale), rotateBy(0.5, -degrees))));
}

std::string_view logoPicture(Language language) {
    constexpr std::string_view logos[] = {"Chinese.png", "French.png",   "German.png", "Spanish.png", "Russian.png",
                                          "Korian.png",  "Japanese.png", "Dutch.png",  "Arabic.png",  "Hindi.png"};
    const auto index = static_cast<std::size_t>(language);
    return index < std::size(logos) ? logos[index] : "Morsk_Mainscreen_Tmorvitlaqueb.png";
}

} // namespace

void LoadingOverlay::init() {
    park(*this);
    addProp(*this, {"Loading_bg-ipad.png", gridCentre});
    for (const Prop& gear : gears)
        addProp(*this, gear)->run(repeatForever(rotateBy(2.5, 360)));
    addProp(*this, {"Morsk_Mainscreen_Thammer.png", {226, 455}});
    addProp(*this, {"Morsk_Mainscreen_Tnail.png", {148, 430}});
    addProp(*this, {"Morsk_Mainscreen_Ttool-1.png", {655, 562}, 0, toolScale})->run(rocking(-7));
    addProp(*this, {"Morsk_Mainscreen_Ttool-2.png", {342, 562}, 0, toolScale})->run(rocking(7));
    addProp(*this, {logoPicture(game.LanguageID), {512, 414}});
}

} // namespace wobbly
