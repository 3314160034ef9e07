#pragma once

#include "Classes/frame/Grid.h"
#include "engine/scene/ParticleSystem.h"

namespace wobbly {

/// An emitter at grid scale.
ParticleSystem* addParticles(Node& parent, std::string_view file, Vec2 position, int z = 0);

/// A chime and a burst of stars.
class RewardBurst {
public:
    /// For a finished step, task or object.
    static void finished(Node& parent, Vec2 position, int z);
    /// For a part that snapped into place.
    static void placed(Node& parent, Vec2 position, int z, float seconds = 1);
    /// The shower over a finished room.
    static void room(Node& parent, int z);
    /// Its stars alone, without the chime, for as long as their file says.
    static ParticleSystem* roomStars(Node& parent, int z);

    static void playChime();
};

} // namespace wobbly
