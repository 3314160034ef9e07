/*
 * Builds a character from its layout, keeps it blinking and lets its eyes follow a point.
 * Character_Create makes the parts and notes their rest points, and Character_Position then moves
 * them there; the eye methods work from the same rest points. addCharacter makes these calls in
 * the right order.
 */
#include "Classes/characters/Characters.h"

#include "Classes/frame/Props.h"

namespace wobbly {
namespace {

constexpr BodyPart eyeBalls[] = {BodyPart::leftEyeBall, BodyPart::rightEyeBall};
// An eye at (242, 278) with the finger at (642, 278) moves 0.005 of the 400 between them, to (244,
// 278).
constexpr float eyeFollowFactor = 0.005f;
constexpr double eyeReturnSeconds = 0.2;
constexpr double blinkFrameSeconds = 0.1;

/// The pauses differ so that a family does not blink in step.
double blinkPause(Family kind, Outfit outfit) {
    // The child is tested first, or a cub would match the bear's case below and pause for 3.0 s.
    if (outfit == Outfit::child)
        return 3.5;
    return outfit == Outfit::mother || kind == Family::bear ? 3.0 : 2.5;
}

Action blinkLoop(Family kind, Outfit outfit, Eye eye) {
    const std::vector<std::string> closing = closingLid(kind, outfit, eye);
    // The shut picture ends one list and begins the other, so the lid stays down for two frames.
    const std::vector<std::string> opening(closing.rbegin(), closing.rend());
    return repeatForever(sequence(animate(closing, blinkFrameSeconds), animate(opening, blinkFrameSeconds),
                                  delay(blinkPause(kind, outfit))));
}

} // namespace

void Characters::Character_Create(Family kind, Outfit outfit) {
    game.Character_Selected = kind;
    // The layers must exist before the loop, since layer() dereferences them.
    lowerLayer = add(make<Node>());
    middleLayer = add(make<Node>());
    headLayer = add(make<Node>());
    for (const CharacterPart& piece : characterParts(kind, outfit)) {
        parts_[piece.name] = addProp(layer(piece.layer), {piece.picture, {}});
        restPoints[piece.name] = piece.at;
    }

    // Hands turn about the shoulder.
    part(BodyPart::leftHand).setAnchor({1, 1});
    // The tables give this corner as the hand's place, so a change of anchor would also shift the
    // hand.
    part(BodyPart::rightHand).setAnchor({0, 1});
    part(BodyPart::eye_ani_L).run(blinkLoop(kind, outfit, Eye::left));
    part(BodyPart::eye_ani_R).run(blinkLoop(kind, outfit, Eye::right));
}

Node& Characters::layer(BodyLayer which) const {
    switch (which) {
    case BodyLayer::lower: return *lowerLayer;
    case BodyLayer::middle: return *middleLayer;
    case BodyLayer::head: break;
    }
    return *headLayer;
}

void Characters::Character_Position() {
    for (const auto& [name, restPoint] : restPoints)
        part(name).setPosition(restPoint);
}

void Characters::fun_eyeRotateStart(Vec2 point) {
    // Measured from the rest point, not from where the eye is now, so repeated calls do not add
    // up.
    for (const BodyPart eyeBall : eyeBalls)
        part(eyeBall).setPosition(lerp(restPoints.at(eyeBall), point, eyeFollowFactor));
}

void Characters::fun_eyeRotateStop() {
    for (const BodyPart eyeBall : eyeBalls)
        part(eyeBall).runAlone(moveTo(eyeReturnSeconds, restPoints.at(eyeBall)));
}

Characters* addCharacter(Node& parent, Outfit outfit, Vec2 position, int z, Family kind) {
    Characters* character = parent.add(make<Characters>(), z);
    character->Character_Create(kind, outfit);
    character->Character_Position();
    character->setPosition(position);
    return character;
}

} // namespace wobbly
