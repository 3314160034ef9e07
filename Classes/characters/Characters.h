#pragma once

#include "Classes/characters/CharacterLayout.h"
#include "engine/scene/Sprite.h"

#include <map>

namespace wobbly {

/// One member of the family, put together from its parts. It blinks by itself and can watch the finger.
/// It has no size: it is placed and scaled by its origin, which lies about (250, 80) left of and below its feet.
class Characters final : public Node {
public:
    /// Builds the figure, once, and makes `kind` the family of the run.
    void Character_Create(Family kind, Outfit outfit);
    /// Puts every part in its place.
    void Character_Position();

    /// The eyes turn a little towards a point of the window.
    void fun_eyeRotateStart(Vec2 point);
    /// The eyes glide back.
    void fun_eyeRotateStop();

    /// The character must have that part. All have eyes, lids and hands.
    Sprite& part(BodyPart name) const { return *parts_.at(name); }

private:
    Node& layer(BodyLayer which) const;

    Node* lowerLayer = nullptr;
    Node* middleLayer = nullptr;
    Node* headLayer = nullptr;
    std::map<BodyPart, Sprite*> parts_;
    std::map<BodyPart, Vec2> restPoints;
};

/// Adds a finished character, of the run's family unless told otherwise.
Characters* addCharacter(Node& parent, Outfit outfit, Vec2 position, int z, Family kind = game.Character_Selected);

} // namespace wobbly
