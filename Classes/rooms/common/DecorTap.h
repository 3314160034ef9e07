#pragma once

#include "Classes/frame/Object_Effects.h"
#include "Classes/rooms/common/TaskSceneFrame.h"

namespace wobbly {

/// How one of a scene's props answers a tap.
struct Decoration {
    static constexpr double noLock = 0;

    std::string_view picture;
    TapEffect effect = TapEffect::shake;
    /// For so long the scene takes no touches.
    double lockSeconds = 1.1;
    /// A second prop that moves with it.
    std::string_view partner;
    /// A movement of its own, in place of the effect.
    Action (*motion)() = nullptr;
};

/// The props that wobble, hop or spin when tapped. They are tested in the table's order.
class DecorTap {
public:
    DecorTap() = default;
    /// The props must be in the scene already.
    DecorTap(TaskSceneFrame& scene, std::span<const Decoration> decorations);
    /// For a prop whose picture is not the only one of its name.
    void add(Sprite& prop, const Decoration& decoration);

    /// Only the first one under the point answers. Returns whether there was one.
    /// Where one of the tools that the child can take covers a decoration drawn behind it, the touch is the tool's.
    /// The tools are children of the scene, like the decorations.
    bool tapFirst(Vec2 point, std::span<const Node* const> tools = {}) const;
    /// Every one under the point answers.
    bool tapEach(Vec2 point) const;

private:
    struct Entry {
        Decoration decoration;
        Sprite* sprite;
        Sprite* partner;
    };

    bool tap(const Entry& entry, Vec2 point) const;

    TaskSceneFrame* scene_ = nullptr;
    std::vector<Entry> entries_;
};

} // namespace wobbly
