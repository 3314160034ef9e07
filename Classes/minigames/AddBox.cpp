/*
 * Gives a numbered crate its physics body and its way out of the game. `setBody` comes first,
 * since it makes the number, the hidden ghost and the body that the other methods use. Selection
 * is kept in the sprite's opacity alone. `death` destroys the body, hides the crate and lets the
 * ghost play the fall, after which `isExist` is false.
 */
#include "Classes/minigames/AddBox.h"

#include "Classes/frame/Fonts.h"
#include "Classes/frame/Props.h"
#include "engine/core/Log.h"

namespace wobbly {
namespace {

constexpr std::string_view cratePicture = "Iphone_Color_box1.png";
// `SetAsBox` takes half extents, so the body is 4 by 4.7 metres before `gridScale`.
constexpr Vec2 halfSizeInMetres = Vec2{2, 2.35} * gridScale;
constexpr int selectedOpacity = 100;
constexpr int ghostZ = 1000;
/// From the tag of a crate to that of its ghost.
constexpr int ghostTagOffset = -9800;
constexpr float numberSize = 50;
constexpr float ghostNumberSize = 10;

Label* addNumber(Sprite& crate, int value, float size) {
    return addLabel(crate, std::to_string(value), {fonts::plain, size, colors::white, evenScale * 0.8F},
                    crate.contentSize().centre());
}

} // namespace

AddBox::AddBox() : Sprite(cratePicture) {}

void AddBox::setBody(b2World& world, Vec2 at, int value) {
    value_ = value;
    number_ = addNumber(*this, value, numberSize);
    setPosition(at);
    // Comes after the value and the position are set, because the ghost copies both.
    addGhost();

    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = toMetres(at);
    // Makes Box2D sweep the crate against other moving bodies too, so a fast one doesn't pass
    // through them between steps.
    definition.bullet = true;
    body_ = world.CreateBody(&definition);

    b2PolygonShape shape;
    shape.SetAsBox(halfSizeInMetres.x, halfSizeInMetres.y);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = 1;
    fixture.restitution = 0.5F;
    body_->CreateFixture(&fixture);

    // Without a density a body has no weight and would not fall. It is left without inertia, so it never tips.
    const b2MassData unitMass{.mass = 1, .center = {0, 0}, .I = 0};
    body_->SetMassData(&unitMass);
}

void AddBox::addGhost() {
    // The ghost is a child of the crate's parent, not of the crate, so hiding the crate leaves it
    // in view.
    ghost_ = addProp(*parent(), {.picture = cratePicture, .at = position(), .scale = {1, 1}, .hidden = true});
    // Taken from the crate's tag as it is now, so the tag must be set before `setBody`: 9801 gives
    // 1.
    ghost_->setTag(tag() + ghostTagOffset);
    logDebug("var_Tag_action {}", ghost_->tag());
    addNumber(*ghost_, value_, ghostNumberSize);
}

bool AddBox::selected() const {
    return opacity() == selectedOpacity;
}

void AddBox::setSelected(bool selected) {
    setOpacity(selected ? selectedOpacity : 255);
    number_->setOpacity(opacity());
}

void AddBox::death() {
    // Box2D forbids this while the world is stepping, so `death` must not be called from a contact
    // callback. The body must still exist.
    body_->GetWorld()->DestroyBody(body_);
    body_ = nullptr;
    setSelected(false);
    setVisible(false);

    // The ghost has stayed where the crate was first placed.
    ghost_->setPosition(position());
    ghost_->setZOrder(ghostZ);
    ghost_->setVisible(true);
    ghost_->run(sequence(together(jumpBy(1, {0, -800}, 500, 1), rotateBy(1, 360)), hide()));
}

} // namespace wobbly
