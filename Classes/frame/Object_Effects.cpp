/*
 * Builds short tap animations and starts the chosen one in place of whatever the sprite was doing.
 */
#include "Classes/frame/Object_Effects.h"

#include "engine/actions/Actions.h"

namespace wobbly {
namespace {

// The four jolts add up to zero, so the sprite ends where it began. Sixteen jolts of 0.025 seconds
// last 0.4 seconds.
Action shake() {
    const auto jolt = [](int x, int y) { return moveBy(0.025, grid(x, y)); };
    return repeat(sequence(jolt(5, 5), jolt(-5, -5), jolt(-5, 5), jolt(5, -5)), 4);
}

Action tilt() {
    return sequence(eased(Ease::backInOut, rotateTo(0.5, 45)), delay(0.2), eased(Ease::backOut, rotateTo(0.5, 0)));
}

// Scales are absolute and end at `gridScale`, so this suits only sprites that rest at that scale.
Action squash() {
    const Action wide = scaleTo(0.2, gridScale * Vec2{1.1, 1});
    const Action tall = scaleTo(0.2, gridScale * Vec2{1, 1.1});
    return sequence(wide, tall, wide, scaleTo(0.2, gridScale));
}

} // namespace

void Object_Effects::Effect_Random_withtag(Node& sprite, TapEffect effect) {
    // The jump and the nudge return to this position.
    const Vec2 here = sprite.position();
    switch (effect) {
    case TapEffect::none: break;
    case TapEffect::shake: sprite.runAlone(shake()); break;
    case TapEffect::hop: sprite.runAlone(repeat(jumpBy(0.025, {}, gridY(30), 2), 4)); break;
    case TapEffect::spinJump: sprite.runAlone(together(rotateBy(1, 720), jumpTo(1, here, gridY(75), 1))); break;
    case TapEffect::nudge: sprite.runAlone(sequence(moveTo(0.5, here + grid(5, 0)), moveTo(0.5, here))); break;
    case TapEffect::tilt: sprite.runAlone(tilt()); break;
    case TapEffect::squash: sprite.runAlone(squash()); break;
    }
}

} // namespace wobbly
