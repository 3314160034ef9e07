#include "Classes/characters/Characters.h"

#include "Classes/frame/Props.h"

namespace wobbly {
namespace {

constexpr float eyeFollowFactor = 0.005f;
constexpr double eyeReturnSeconds = 0.2;
constexpr double blinkFrameSeconds = 0.1;

/// The pauses differ so that a family does not blink in step.
double blinkPause(Family kind, Outfit outfit) {
    if (outfit == Outfit::child)
        return 3.5;
    return outfit == Outfit::mother || kind == Family::bear ? 3.0 : 2.5;
}

Action blinkLoop(Family kind, Outfit outfit, Eye eye) {
    const std::vector<std::string> closing = closingLid(kind, outfit, eye);
    const std::vector<std::string> opening(closing.rbegin(), closing.rend());
    return repeatForever(sequence(animate(closing, blinkFrameSeconds), animate(opening, blinkFrameSeconds),
                                  delay(blinkPause(kind, outfit))));
}

} // namespace

void Characters::Character_Create(Family kind, Outfit outfit) {
    game.Character_Selected = kind;
    for (const CharacterPart& part : characterParts(kind, outfit))
        addPart(part);

    // Hands turn about the shoulder.
    leftHand->setAnchor({1, 1});
    rightHand->setAnchor({0, 1});
    eye_ani_L->run(blinkLoop(kind, outfit, Eye::left));
    eye_ani_R->run(blinkLoop(kind, outfit, Eye::right));
}

void Characters::addPart(const CharacterPart& part) {
    const Placed placed{addProp(*this, {part.picture, {}}), part.at};
    parts_.push_back(placed);
    switch (part.role) {
    case PartRole::still: break;
    case PartRole::leftHand: leftHand = placed.sprite; break;
    case PartRole::rightHand: rightHand = placed.sprite; break;
    case PartRole::leftEyeBall: eyeBalls_[0] = placed; break;
    case PartRole::rightEyeBall: eyeBalls_[1] = placed; break;
    case PartRole::leftLid: eye_ani_L = placed.sprite; break;
    case PartRole::rightLid: eye_ani_R = placed.sprite; break;
    }
}

void Characters::Character_Position() {
    for (const auto& [sprite, restPoint] : parts_)
        sprite->setPosition(restPoint);
}

void Characters::fun_eyeRotateStart(Vec2 point) {
    for (const auto& [eyeBall, restPoint] : eyeBalls_)
        eyeBall->setPosition(lerp(restPoint, point, eyeFollowFactor));
}

void Characters::fun_eyeRotateStop() {
    for (const auto& [eyeBall, restPoint] : eyeBalls_)
        eyeBall->runAlone(moveTo(eyeReturnSeconds, restPoint));
}

Characters* addCharacter(Node& parent, Outfit outfit, Vec2 position, int z, Family kind) {
    Characters* character = parent.add(make<Characters>(), z);
    character->Character_Create(kind, outfit);
    character->Character_Position();
    character->setPosition(position);
    return character;
}

} // namespace wobbly
