/*
 * Gives the shooting games their shared geometry and effects: angles, turning layers, hidden
 * markers, window coordinates, drifting targets and explosions.
 */
#include "Classes/minigames/Shooting.h"

#include "Classes/frame/RewardBurst.h"

namespace wobbly {

float bearing(Vec2 from, Vec2 to) {
    // The x difference comes first so that zero points up: a goal straight to the right gives 90.
    return degrees(std::atan2(to.x - from.x, to.y - from.y));
}

Layer* addPivot(Node& parent, Vec2 anchor) {
    Layer* pivot = parent.add(make<Layer>());
    pivot->setAnchor(anchor);
    return pivot;
}

Sprite* addMarker(Node& parent, Vec2 position, Vec2 scale) {
    return addProp(parent, {.picture = "minigames_InterSect.png", .at = position, .scale = scale, .hidden = true});
}

Vec2 windowPosition(const Node& node) {
    // A node's position is in its parent's space, so the parent's transform is the one to apply.
    return node.parent()->toWindow().apply(node.position());
}

Drift::Drift(Vec2 goal) : goal_(goal), seconds_(dice().between(7, 12)) {}

void Drift::start(Node& node) const {
    node.run(repeatForever(sequence(scaleTo(0.15, gridScale * Vec2{1, 0.9}), scaleTo(0.15, gridScale))));
    node.run(moveTo(seconds_, goal_));
}

void explode(Node& parent, Vec2 position) {
    constexpr int z = 4;
    addParticles(parent, "Explosion.plist", position, z)->removeWhenDone();
}

} // namespace wobbly
