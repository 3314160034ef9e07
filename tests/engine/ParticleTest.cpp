/*
 * Runs an emitter from a settings file written by the test and checks its particle count, its
 * pixels and its removal. Steps are exact fractions of a second, so the counts follow from the
 * rate: eight a second is one every four frames.
 */
#include "engine/scene/ParticleSystem.h"
#include "tests/engine/Stage.h"

#include <fmt/core.h>

namespace engine {
namespace {

class Particles : public Stage {
protected:
    /// Still white squares of 10 that live for a second, eight a second.
    ParticleSystem* addEmitter() {
        std::string keys = "<key>texture</key><string>white.png</string>";
        // The limit of 20 is above the eight that can live at once, so it does not hold back the
        // rate.
        for (const auto& [key, value] : {std::pair{"maxParticles", 20}, {"emissionRate", 8}, {"startSize", 10}})
            keys += fmt::format("<key>{}</key><real>{}</real>", key, value);
        writeFile("squares.plist", fmt::format("<plist><dict>{}</dict></plist>", keys));
        ParticleSystem* emitter = root().add(make<ParticleSystem>("squares.plist"));
        emitter->setPosition({20, 40});
        return emitter;
    }
};

TEST_F(Particles, StopLetsThemLiveOutAndRestartBeginsAnew) {
    ParticleSystem* emitter = addEmitter();
    wait(0.5);
    emitter->stop();
    wait(0.5);
    // Half a second gave 0.5 * 8 = 4, and none has lived its full second yet.
    EXPECT_EQ(emitter->particleCount(), 4);
    wait(1);
    EXPECT_EQ(pixel({20, 40}), colors::black);

    emitter->setPicture("green.png");
    emitter->restart();
    wait(0.25);
    EXPECT_EQ(emitter->particleCount(), 2);
    EXPECT_EQ(pixel({20, 40}), colors::green);
}

TEST_F(Particles, OnlyGroupedOnesMoveWithTheirParent) {
    ParticleSystem* emitter = addEmitter();
    wait(0.25);
    root().setPosition({50, 0});
    EXPECT_EQ(pixel({20, 40}), colors::white);
    EXPECT_EQ(pixel({70, 40}), colors::black);

    // No step follows, so the change applies to particles already born.
    emitter->setPositionType(ParticleSystem::PositionType::grouped);
    EXPECT_EQ(pixel({20, 40}), colors::black);
    EXPECT_EQ(pixel({70, 40}), colors::white);
}

TEST_F(Particles, AnEmitterThatIsDoneLeavesAndSoDoesOneWithoutAFile) {
    const Handle emitter = addEmitter();
    emitter->setDuration(0.5);
    emitter->removeWhenDone();
    const Handle empty = root().add(make<ParticleSystem>("absent.plist"));
    empty->removeWhenDone();
    // Emission ends at 0.5 and the last particle lives into the time after 1.25, so the emitter
    // must still be there.
    wait(1.25);
    EXPECT_TRUE(emitter);
    EXPECT_FALSE(empty);
    wait(0.5);
    EXPECT_FALSE(emitter);
    EXPECT_THAT(log(), ElementsAre(StartsWith("missing: absent.plist")));
}

} // namespace
} // namespace engine
