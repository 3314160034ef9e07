#pragma once

#include "engine/core/Random.h"
#include "engine/graphics/Blend.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

class Texture;

/// An emitter, described by a property list; it starts at once. Lengths are in the node's own units.
///
///   texture        picture name                   maxParticles   how many may live at once
///   duration       seconds of emission; absent or negative: for ever
///   emissionRate   per second; absent: as many as keep it full
///   burst          particles emitted at once at the start
///   additive       true for light                 grouped        true: see `PositionType`
///   gravityX, gravityY                            drag           decay of speed, per second
///   fadeIn, fadeOut   shares of a particle's life
///   colors         array of "#rrggbb" or "#rrggbbaa": each particle takes one
///
/// Each of these may have a "...Variance" beside it, by which a particle differs either way:
///   lifespan, x, y, angle (degrees, counter-clockwise from the right), speed, startSize, endSize (widths),
///   rotation (degrees), spin (degrees per second)
class ParticleSystem final : public Node {
public:
    /// Free particles stay where they were born when the emitter or its parents move; grouped ones go along.
    enum class PositionType { free, grouped };

    explicit ParticleSystem(std::string_view file);

    const std::string& file() const { return file_; }
    void setPicture(std::string_view picture);
    void setDuration(float seconds) { duration_ = seconds; }
    void setPositionType(PositionType type) { positionType_ = type; }
    /// The node leaves its parent when its last particle is gone.
    void removeWhenDone() { removeWhenDone_ = true; }

    /// Drops the living particles and emits anew.
    void restart();
    /// Emits no more; the living particles live on.
    void stop() { emitting_ = false; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

private:
    struct Varied {
        float mean = 0;
        float variance = 0;
    };
    struct Particle {
        /// Where the emitter stood in the window at its birth.
        Vec2 origin;
        Vec2 position;
        Vec2 velocity;
        Color color;
        float age = 0;
        float lifespan = 0;
        float startSize = 0;
        float endSize = 0;
        float rotation = 0;
        float spin = 0;
    };

    void update(float seconds) override;
    void draw(const Transform& toWindow, Color tint) override;
    void emit(float seconds);
    Particle newParticle(Vec2 origin);
    float fadeAt(float life) const;

    std::string file_;
    Ptr<Texture> texture_;
    Blend blend_;
    PositionType positionType_ = PositionType::free;
    int maxParticles_ = 0;
    float duration_ = 0;
    float emissionRate_ = 0;
    float burst_ = 0;
    Vec2 gravity_;
    float drag_ = 0;
    float fadeIn_ = 0;
    float fadeOut_ = 0;
    std::vector<Color> colors_;
    Varied lifespan_, x_, y_, angle_, speed_, startSize_, endSize_, rotation_, spin_;

    // Its own dice: how long a sparkle runs must not change what the game rolls next.
    Random dice_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
    bool removeWhenDone_ = false;
};

} // namespace engine
