#include "Classes/minigames/AddBox.h"

#include "Classes/frame/Fonts.h"
#include "Classes/frame/Props.h"

namespace wobbly {
namespace {

constexpr std::string_view cratePicture = "Iphone_Color_box1.png";
constexpr Vec2 halfSizeInMetres = Vec2{2, 2.35} * gridScale;
constexpr int selectedOpacity = 100;
constexpr int ghostZ = 1000;

Label* addNumber(Sprite& crate, int value, float size) {
    return addLabel(crate, std::to_string(value), {fonts::plain, size, colors::white, evenScale * 0.8F},
                    crate.contentSize().centre());
}

} // namespace

AddBox::AddBox() : Sprite(cratePicture) {}

void AddBox::setBody(b2World& world, Vec2 at, int value) {
    value_ = value;
    number_ = addNumber(*this, value, 50);
    setPosition(at);

    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = toMetres(at);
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

bool AddBox::selected() const {
    return opacity() == selectedOpacity;
}

void AddBox::setSelected(bool selected) {
    setOpacity(selected ? selectedOpacity : 255);
    number_->setOpacity(opacity());
}

void AddBox::death() {
    body_->GetWorld()->DestroyBody(body_);
    body_ = nullptr;
    setSelected(false);
    setVisible(false);

    Sprite* ghost = addProp(*parent(), {cratePicture, position(), ghostZ, {1, 1}});
    addNumber(*ghost, value_, 10);
    ghost->run(sequence(together(jumpBy(1, {0, -800}, 500, 1), rotateBy(1, 360)), removeSelf()));
}

} // namespace wobbly
