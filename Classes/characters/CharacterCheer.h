#pragma once

namespace wobbly {

class Characters;

/// A character's joy: for 3.5 s its hands rock, while its eyes screw up with laughter.
class CharacterCheer {
public:
    /// Cheers may overlap, and blinking goes on underneath.
    static void play(Characters& character);
};

} // namespace wobbly
