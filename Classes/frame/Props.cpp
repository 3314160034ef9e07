/*
 * Turns the tables of pictures, buttons and texts into nodes. `pose` applies a prop's placement
 * for sprites, buttons and unseen hit boxes alike, so a box from `boxOf` matches the sprite that
 * `addProp` would make. The pointers returned are to nodes that have been handed to a parent.
 */
#include "Classes/frame/Props.h"

#include "engine/audio/Audio.h"

namespace wobbly {
namespace {

constexpr Vec2 parkingPlace{100000, 100000};

void pose(Sprite& sprite, const Prop& prop) {
    sprite.setPosition(prop.at);
    sprite.setScale(prop.scale);
    sprite.setAnchor(prop.anchor);
    sprite.setRotation(prop.rotation);
    sprite.setFlippedX(prop.flipped);
    sprite.setVisible(!prop.hidden);
}

} // namespace

Sprite* addProp(Node& parent, const Prop& prop) {
    Sprite* sprite = parent.add(make<Sprite>(prop.picture), prop.z);
    pose(*sprite, prop);
    return sprite;
}

void addProps(Node& parent, std::span<const Prop> props) {
    for (const Prop& prop : props)
        addProp(parent, prop);
}

Rect boxOf(const Prop& prop) {
    // A temporary sprite that joins no parent; it exists only to be measured.
    Sprite sprite(prop.picture);
    pose(sprite, prop);
    return sprite.box();
}

Sprite* findProp(const Node& parent, std::string_view picture) {
    for (const Ptr<Node>& child : parent.children()) {
        // An empty name matches nothing, even a sprite whose own picture name is empty.
        if (auto* sprite = dynamic_cast<Sprite*>(child.get());
            sprite && !picture.empty() && sprite->picture() == picture)
            return sprite;
    }
    return nullptr;
}

MenuItem* addButton(Node& parent, const Prop& prop, std::function<void()> onPress) {
    auto button = onPress ? make<MenuItem>(prop.picture, std::move(onPress)) : make<MenuItem>(prop.picture);
    pose(*button, prop);
    // The z-order goes to the menu, since the button has no siblings there to be sorted against.
    return parent.add(make<Menu>(), prop.z)->add(std::move(button));
}

Label* addLabel(Node& parent, std::string_view text, const TextStyle& style, Vec2 position, int z) {
    Label* label = parent.add(make<Label>(text, style.font, style.size), z);
    label->setPosition(position);
    label->setColor(style.color);
    label->setScale(style.scale);
    if (style.maxWidth > 0)
        label->setMaxWidth(style.maxWidth);
    return label;
}

void park(Node& node) {
    node.setPosition(parkingPlace);
}

void carry(Node& node, Vec2 position) {
    // Stopped first, or a running move would set its own position again on the next step.
    node.stopActions();
    node.setPosition(position);
}

Action swoopTo(double seconds, Vec2 position) {
    return eased(Ease::backInOut, moveTo(seconds, position));
}

void playClick() {
    playEffect("Other Button.mp3");
}

} // namespace wobbly
