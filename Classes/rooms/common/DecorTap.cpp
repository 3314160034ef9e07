/*
 * Answers taps on a scene's decorations with a click, a movement and a short touch lock. Entries
 * keep plain pointers, so the props have to stay alive as long as taps are tested.
 */
#include "Classes/rooms/common/DecorTap.h"

#include <algorithm>

namespace wobbly {
namespace {

bool hiddenBehind(std::span<const Node* const> tools, const Sprite& decoration, Vec2 point) {
    return std::ranges::any_of(tools, [&](const Node* tool) {
        // A tool at the same z order as the decoration does not cover it.
        return tool->shown() && tool->contains(point) && tool->zOrder() > decoration.zOrder();
    });
}

} // namespace

DecorTap::DecorTap(TaskSceneFrame& scene, std::span<const Decoration> decorations) : scene_(&scene) {
    for (const Decoration& decoration : decorations) {
        // A picture that is not in the scene is skipped.
        if (Sprite* sprite = findProp(scene, decoration.picture))
            add(*sprite, decoration);
    }
}

void DecorTap::add(Sprite& prop, const Decoration& decoration) {
    entries_.push_back({decoration, &prop, findProp(*scene_, decoration.partner)});
}

bool DecorTap::tapFirst(Vec2 point, std::span<const Node* const> tools) const {
    // any_of stops at the first entry that answers, so later ones stay still.
    return std::ranges::any_of(
        entries_, [&](const Entry& entry) { return !hiddenBehind(tools, *entry.sprite, point) && tap(entry, point); });
}

bool DecorTap::tapEach(Vec2 point) const {
    // Counting visits every entry, where any_of would stop at the first.
    return std::ranges::count_if(entries_, [&](const Entry& entry) { return tap(entry, point); }) > 0;
}

bool DecorTap::tap(const Entry& entry, Vec2 point) const {
    if (!entry.sprite->contains(point))
        return false;
    playClick();
    for (Sprite* sprite : {entry.sprite, entry.partner}) {
        // Stopped half way through a jump, or through its arrival, it would stay in the air for good.
        if (!sprite || sprite->actionCount() > 0)
            continue;
        if (entry.decoration.motion)
            sprite->run(entry.decoration.motion());
        else
            Object_Effects::Effect_Random_withtag(*sprite, entry.decoration.effect);
    }
    if (entry.decoration.lockSeconds != Decoration::noLock)
        scene_->lockTouches(entry.decoration.lockSeconds);
    return true;
}

} // namespace wobbly
