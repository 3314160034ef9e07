/*
 * Draws a small Box2D world through the debug view and looks at single pixels. The bodies are
 * placed in window points and converted to metres, and the view has to convert them back, at 32
 * points a metre. What appears depends on the flags the view is made with.
 */
#include "engine/physics/DebugDraw.h"

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

/// A box of one metre round (30, 40), and a ball of the same width round (75, 40).
class TwoBodies final : public Node {
public:
    explicit TwoBodies(uint32 flags) : view_(flags) {
        // The world keeps a pointer to the view, which is declared before it and so outlives it.
        world_.SetDebugDraw(&view_);
        b2PolygonShape box;
        // Box2D takes half the width and half the height.
        box.SetAsBox(0.5F, 0.5F);
        addBody({30, 40}, box);
        b2CircleShape ball;
        ball.m_radius = 0.5F;
        addBody({75, 40}, ball);
    }

private:
    void addBody(Vec2 at, const b2Shape& shape) {
        b2BodyDef definition;
        definition.position = toMetres(at);
        // The fixture copies the shape, so the caller's may live on the stack.
        world_.CreateBody(&definition)->CreateFixture(&shape, 1);
    }
    void draw(const Transform&, Color) override { world_.DebugDraw(); }

    DebugDraw view_;
    b2World world_{{0, 0}};
};

using DebugView = Stage;

TEST_F(DebugView, ShowsWhatItsFlagsAskForInWindowPoints) {
    const Color empty = pixel({30, 40});
    root().add(make<TwoBodies>(b2Draw::e_shapeBit));
    // Half a metre is 16 points: the box reaches from 14 to 46 and from 24 to 56, the ball from 59
    // to 91.
    for (const Vec2 outline : {Vec2{14, 30}, {46, 50}, {35, 56}, {75, 55.7}, {59.3, 40}})
        EXPECT_THAT(pixel(outline), testing::Not(Looks(empty)));
    EXPECT_THAT(pixel({36, 40}), Looks(empty));

    root().add(make<TwoBodies>(DebugDraw::everything));
    // With everything shown, the axes of the body start at its centre, x in red and y in green.
    // Six points along each the line must be there, where outlines alone left the place empty.
    EXPECT_THAT(pixel({36, 40}), Looks(colors::red));
    EXPECT_THAT(pixel({30, 46}), Looks(colors::green));
}

} // namespace
} // namespace engine
