/*
 * Plays a short laugh on a finished character: both lids flutter while the hands rock about their
 * shoulders. The eyes and the hands run as separate actions, so neither waits for the other, and
 * the hands finish last.
 */
#include "Classes/characters/CharacterCheer.h"

#include "Classes/characters/Characters.h"
#include "engine/actions/Actions.h"

namespace wobbly {
namespace {

// Less than a third of the blink's frame time, so the flutter is plainly quicker than a blink.
constexpr double laughFrameSeconds = 0.03;
constexpr float rockDegrees = 6;

/// Everyone laughs with the child's lids, which are drawn to fit the whole family.
Action laugh(Eye eye) {
    // The family comes from the shared game state, not from the character, so it must still be the
    // one that Character_Create last set.
    const std::vector<std::string> closing = closingLid(game.Character_Selected, Outfit::child, eye);
    // The open picture is left out at the start, because the way back ends on it and the next
    // round would show it twice. The list must not be empty, or begin() + 1 is out of range.
    std::vector<std::string> squeeze(closing.begin() + 1, closing.end());
    squeeze.insert(squeeze.end(), closing.rbegin(), closing.rend());
    return repeat(sequence(repeat(animate(squeeze, laughFrameSeconds), 2), delay(0.1)), 4);
}

Action rock(float firstDegrees) {
    std::vector<Action> swings;
    // With -6 degrees the hand goes to -6, 0, 6, 0, -6, 6 and 0. Seven swings of 0.1 s, five times
    // over, make 3.5 s. The angles are absolute and end at 0, so the hand finishes upright.
    for (const float share : {1.f, 0.f, -1.f, 0.f, 1.f, -1.f, 0.f})
        swings.push_back(rotateTo(0.1, share * firstDegrees));
    return repeat(sequence(std::move(swings)), 5);
}

} // namespace

void CharacterCheer::play(Characters& character) {
    character.part(BodyPart::eye_ani_L).run(laugh(Eye::left));
    character.part(BodyPart::eye_ani_R).run(laugh(Eye::right));
    // Opposite signs make the hands mirror each other.
    character.part(BodyPart::leftHand).run(rock(-rockDegrees));
    character.part(BodyPart::rightHand).run(rock(rockDegrees));
}

} // namespace wobbly
