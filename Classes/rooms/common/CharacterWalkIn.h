#pragma once

#include "Classes/characters/Characters.h"

#include <array>

namespace wobbly {

/// The run's family, who wait off screen while the child works and then come to admire it.
class CharacterWalkIn {
public:
    struct Stand {
        GridPoint at;
        float scale = 1;
    };
    /// Father, mother and child.
    using Group = std::array<Stand, 3>;
    /// A group for each family: hippos, cows, bears, elephants.
    using Plan = std::array<Group, 4>;

    static constexpr Group beyondRightEdge{{{{1600, 100}, 1}, {{1600, 100}, 1}, {{1600, 0}, 1}}};

    /// The group of the run's family.
    static const Group& groupOf(const Plan& plan);

    CharacterWalkIn() = default;
    CharacterWalkIn(Node& scene, int z, const Group& parking = beyondRightEdge);

    const std::array<Characters*, 3>& members() const { return members_; }
    Characters& child() const { return *members_.back(); }

    /// Puts them there at once.
    void Character_Position(const Group& group) const;
    /// They walk to their family's places in a second.
    void char_in(const Plan& plan) const;
    /// The child cheers.
    void Hand_Moving() const;

private:
    std::array<Characters*, 3> members_{};
};

} // namespace wobbly
