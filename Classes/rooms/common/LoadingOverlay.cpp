#include "Classes/rooms/common/LoadingOverlay.h"

#include "Classes/frame/KovMultiLanguage.h"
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
