#pragma once

#include "Classes/frame/Grid.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"

#include <span>

namespace wobbly {

/// A picture and how it stands.
struct Prop {
    std::string_view picture;
    GridPoint at;
    int z = 0;
    Vec2 scale = gridScale;
    Vec2 anchor{0.5, 0.5};
    float rotation = 0;
    bool flipped = false;
    bool hidden = false;
};

Sprite* addProp(Node& parent, const Prop& prop);
void addProps(Node& parent, std::span<const Prop> props);
/// The box that the prop would have: for hit areas that are never seen.
Rect boxOf(const Prop& prop);
/// The first child that shows this picture; null if there is none, as when the picture is missing.
Sprite* findProp(const Node& parent, std::string_view picture);

/// A button alone in a menu of its own, which is its parent and takes the z-order.
/// Without a callback it only swallows touches, as a popup's backdrop does.
MenuItem* addButton(Node& parent, const Prop& prop, std::function<void()> onPress = {});

struct TextStyle {
    std::string_view font;
    float size = 0;
    Color color = colors::white;
    Vec2 scale = gridScale;
    /// In the label's own units; a wider text is set smaller. 0 for no limit.
    float maxWidth = 0;
};

Label* addLabel(Node& parent, std::string_view text, const TextStyle& style, Vec2 position, int z = 0);

/// Puts a node out of sight and out of reach of every hit test.
void park(Node& node);

/// Puts a node there at once, and ends any move that would drag it on.
void carry(Node& node, Vec2 position);

/// The game's usual move: it winds up, overshoots and settles.
Action swoopTo(double seconds, Vec2 position);

/// The sound of a button.
void playClick();

} // namespace wobbly
