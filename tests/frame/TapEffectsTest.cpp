/*
 * Runs each tap effect on a fresh sprite and checks that it moves, comes to rest within its time
 * and ends with its old place and width.
 */
#include "Classes/frame/Object_Effects.h"
#include "Classes/frame/Props.h"
#include "engine/scene/Director.h"
#include "tests/support/Player.h"

namespace wobbly {
namespace {

TEST(TapEffects, EachMovesTheSpriteAndLeavesItAsItStood) {
    Player play;
    for (const TapEffect effect : {TapEffect::shake, TapEffect::hop, TapEffect::spinJump, TapEffect::nudge,
                                   TapEffect::tilt, TapEffect::squash}) {
        SCOPED_TRACE(static_cast<int>(effect));
        Sprite* toy = addProp(*director().runningScene(), {"View4_Tools.png", gridCentre});
        const Rect rest = toy->box();
        // This action has no end of its own, so the count below can reach 0 only if the effect
        // stops it. Left running, it would carry the sprite away.
        toy->run(repeatForever(moveBy(1, {50, 0})));

        Object_Effects::Effect_Random_withtag(*toy, effect);
        EXPECT_TRUE(play.waitUntil([&] { return toy->box() != rest; }, 0.2));
        EXPECT_TRUE(play.waitUntil([&] { return toy->actionCount() == 0; }, 1.3));
        EXPECT_NEAR(distance(toy->box().centre(), rest.centre()), 0, 0.01);
        EXPECT_NEAR(toy->box().width(), rest.width(), 0.01);
    }
}

} // namespace
} // namespace wobbly
