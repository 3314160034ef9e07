/*
 * Places the title emblem's pictures around the logo and sets its gears and tools moving. build
 * must come first, since the other methods use the sprites it stores.
 */
#include "Classes/frame/Emblem.h"

#include "Classes/frame/KovMultiLanguage.h"

namespace wobbly {
namespace {

constexpr Vec2 toolScale = gridScale * 0.8;

// The second half undoes the first, back to toolScale and the starting angle, so the tool does not
// drift however long it rocks.
Action rocking(float degrees) {
    return repeatForever(sequence(together(scaleTo(0.5, gridScale * 0.85), rotateBy(0.5, degrees)),
                                  together(scaleTo(0.5, toolScale), rotateBy(0.5, -degrees))));
}

} // namespace

void Emblem::build(Node& parent, float logoY) {
    // Heights are relative to the logo: with logoY at 400 the hammer stands at 441 and the fourth
    // gear at 266.
    const auto place = [&](std::string_view picture, float x, float aboveLogo, Vec2 scale) {
        return addProp(parent, {picture, {x, logoY + aboveLogo}, 0, scale});
    };
    gears = {
        place("Morsk_Mainscreen_Tgher-wheel-1.png", 217, -26, evenScale),
        place("Morsk_Mainscreen_Tgher-wheel-2.png", 747, 9, evenScale),
        place("Morsk_Mainscreen_Tgher-wheel-3.png", 481, 132, evenScale),
        place("Morsk_Mainscreen_Tgher-wheel-4.png", 498, -134, evenScale),
    };
    hammer = place("Morsk_Mainscreen_Thammer.png", 226, 41, gridScale);
    nail = place("Morsk_Mainscreen_Tnail.png", 148, 16, gridScale);
    spanner = place("Morsk_Mainscreen_Ttool-1.png", 655, 148, toolScale);
    brush = place("Morsk_Mainscreen_Ttool-2.png", 342, 148, toolScale);
    logo = place(logoPicture(game.LanguageID), 512, 0, gridScale);
}

void Emblem::turnGears() {
    for (Sprite* gear : gears)
        gear->run(gearTurning());
}

void Emblem::rockTools() {
    // Opposite signs make the two tools lean opposite ways.
    spanner->run(rocking(-7));
    brush->run(rocking(7));
}

Action gearTurning() {
    return repeatForever(rotateBy(2.5, 360));
}

} // namespace wobbly
