#pragma once

#include "engine/scene/Node.h"

#include <box2d/box2d.h>

namespace engine {

inline constexpr float pointsPerMetre = 32;

inline b2Vec2 toMetres(Vec2 points) {
    return {points.x / pointsPerMetre, points.y / pointsPerMetre};
}

inline Vec2 toPoints(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * pointsPerMetre;
}

/// Puts a node where its body is.
inline void follow(Node& node, const b2Body& body) {
    node.setPosition(toPoints(body.GetPosition()));
    node.setRotation(-degrees(body.GetAngle()));
}

/// Gives a body a straight wall, solid from both sides, between two window points.
inline void addWall(b2Body& body, Vec2 from, Vec2 to) {
    b2EdgeShape edge;
    edge.SetTwoSided(toMetres(from), toMetres(to));
    body.CreateFixture(&edge, 0);
}

} // namespace engine
