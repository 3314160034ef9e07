/*
 * Box2D decides what to show from the flags set in the constructor, then calls the overrides with
 * world coordinates in metres. The overrides convert these themselves, so callers pass no scale.
 */
#pragma once

#include <box2d/b2_draw.h>

namespace engine {

/// Draws what `b2World::DebugDraw` shows through the renderer, in window points.
class DebugDraw final : public b2Draw {
public:
    // Box2D tests each bit separately, so a caller can pass a subset, such as `e_shapeBit |
    // e_jointBit`, to show less.
    static constexpr uint32 everything = e_shapeBit | e_jointBit | e_aabbBit | e_pairBit | e_centerOfMassBit;

    explicit DebugDraw(uint32 flags = everything) { SetFlags(flags); }

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    void DrawTransform(const b2Transform& transform) override;
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;
};

} // namespace engine
