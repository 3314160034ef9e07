/*
 * Box2D's drawing callbacks are turned into renderer calls here. Outlines and axes all end in
 * `DrawSegment`, which converts metres to window points; `DrawPoint` fills a small square instead.
 * Nothing is kept between calls.
 */
#include "engine/physics/DebugDraw.h"

#include "engine/graphics/Renderer.h"
#include "engine/physics/PhysicsWorld.h"

#include <array>

namespace engine {
namespace {

constexpr float lineWidth = 1;
constexpr int circleSides = 16;
constexpr float axisMetres = 0.4f;

Color toColor(const b2Color& color) {
    // Maps a share from 0 to 1 onto a byte, rounding to nearest: 0.5 gives 127.5, hence 128.
    const auto channel = [](float share) { return static_cast<std::uint8_t>(std::lround(share * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

} // namespace

// The remainder closes the outline: with four vertices, the last segment runs from 3 back to 0.
void DebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    for (int32 i = 0; i < count; ++i)
        DrawSegment(vertices[i], vertices[(i + 1) % count], color);
}

// Outlines only, so that overlapping bodies can be told apart.
void DebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    DrawPolygon(vertices, count, color);
}

// The rim is a polygon with a corner every 22.5 degrees, so corner 4 lies straight above the
// centre.
void DebugDraw::DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) {
    std::array<b2Vec2, circleSides> rim;
    for (int i = 0; i < circleSides; ++i)
        rim[i] = centre + radius * b2Rot(2 * b2_pi * static_cast<float>(i) / circleSides).GetXAxis();
    DrawPolygon(rim.data(), circleSides, color);
}

void DebugDraw::DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis, const b2Color& color) {
    DrawCircle(centre, radius, color);
    DrawSegment(centre, centre + radius * axis, color);
}

void DebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
    renderer().line(toPoints(from), toPoints(to), lineWidth, toColor(color));
}

void DebugDraw::DrawTransform(const b2Transform& transform) {
    DrawSegment(transform.p, transform.p + axisMetres * transform.q.GetXAxis(), {1, 0, 0});
    DrawSegment(transform.p, transform.p + axisMetres * transform.q.GetYAxis(), {0, 1, 0});
}

// The size is taken in window points, not metres, so only the centre is converted: size 5 reaches
// 2.5 points each way.
void DebugDraw::DrawPoint(const b2Vec2& point, float size, const b2Color& color) {
    const Vec2 half{size / 2, size / 2};
    renderer().fill({}, Rect::between(toPoints(point) - half, toPoints(point) + half), toColor(color));
}

} // namespace engine
