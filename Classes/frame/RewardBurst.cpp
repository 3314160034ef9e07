/*
 * Starts particle effects at grid scale, most of them with the same chime. `addParticles` returns
 * the emitter so that callers can adjust it after it has joined its parent.
 */
#include "Classes/frame/RewardBurst.h"

#include "engine/audio/Audio.h"

namespace wobbly {

ParticleSystem* addParticles(Node& parent, std::string_view file, Vec2 position, int z) {
    ParticleSystem* particles = parent.add(make<ParticleSystem>(file), z);
    particles->setScale(gridScale);
    particles->setPosition(position);
    return particles;
}

void RewardBurst::finished(Node& parent, Vec2 position, int z) {
    playChime();
    addParticles(parent, "Z_starsHit.plist", position, z);
}

void RewardBurst::placed(Node& parent, Vec2 position, int z, float seconds) {
    playChime();
    // Replaces the duration that the file gives, one second unless the caller asks otherwise.
    addParticles(parent, "Glodstar.plist", position, z)->setDuration(seconds);
}

void RewardBurst::room(Node& parent, int z) {
    playChime();
    ParticleSystem* shower = roomStars(parent, z);
    shower->setDuration(1.5);
    // Grouped particles move along with their emitter.
    shower->setPositionType(ParticleSystem::PositionType::grouped);
}

// Near the top edge of the grid, at 750 of 768, and centred across it.
ParticleSystem* RewardBurst::roomStars(Node& parent, int z) {
    return addParticles(parent, "StarParticle.plist", grid(512, 750), z);
}

void RewardBurst::playChime() {
    playEffect("Partical.mp3");
}

} // namespace wobbly
