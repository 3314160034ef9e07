#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace wobbly {

using namespace engine;

/// A numbered crate of the number pile.
class AddBox final : public Sprite {
public:
    AddBox();

    /// For a crate that has a parent. The world owns the body, and must be there for as long as the crate is used.
    void setBody(b2World& world, Vec2 at, int value);
    const b2Body& getBody() const { return *body_; }
    int value() const { return value_; }

    /// A selected crate is pale.
    bool selected() const;
    void setSelected(bool selected);

    bool isExist() const { return body_ != nullptr; }
    /// Takes the crate out of the world; its ghost, a copy, tumbles off the screen.
    void death();

private:
    void addGhost();

    b2Body* body_ = nullptr;
    int value_ = 0;
    Label* number_ = nullptr;
    Sprite* ghost_ = nullptr;
};

} // namespace wobbly
