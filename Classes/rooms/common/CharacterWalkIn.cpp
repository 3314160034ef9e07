/*
 * Places three characters in a scene and moves them together, matching each by index with its
 * stand in a group.
 */
#include "Classes/rooms/common/CharacterWalkIn.h"

#include "Classes/characters/CharacterCheer.h"
#include "Classes/frame/Props.h"

namespace wobbly {

const CharacterWalkIn::Group& CharacterWalkIn::groupOf(const Plan& plan) {
    // Families count from 1. A selection of 0 wraps round to a huge index, and at() then throws.
    return plan.at(static_cast<std::size_t>(game.Character_Selected) - 1);
}

CharacterWalkIn::CharacterWalkIn(Node& scene, int z, const Group& parking) {
    for (std::size_t i = 0; i < members_.size(); ++i)
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): there are three outfits, as there are three members.
        members_[i] = addCharacter(scene, outfits[i], {}, z);
    Character_Position(parking);
}

// Needs an object built with a scene; a default one holds null members.
void CharacterWalkIn::Character_Position(const Group& group) const {
    for (std::size_t i = 0; i < members_.size(); ++i) {
        members_[i]->setPosition(group[i].at);
        members_[i]->setScale(group[i].scale);
    }
}

void CharacterWalkIn::char_in(const Plan& plan) const {
    const Group& group = groupOf(plan);
    for (std::size_t i = 0; i < members_.size(); ++i) {
        // The size changes at once and only the way there is animated.
        members_[i]->setScale(group[i].scale);
        members_[i]->runAlone(swoopTo(1, group[i].at));
    }
}

void CharacterWalkIn::Hand_Moving() const {
    CharacterCheer::play(child());
}

} // namespace wobbly
