/*
 * Loads an emitter's settings from a property list once, then simulates and draws its particles.
 * Each update ages and moves the living ones, drops the expired and, while emission is on, adds
 * new ones through emit() and newParticle(). Once emission has ended and the last particle is
 * gone, the system takes itself off the schedule; restart() puts it back.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/core/Plist.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr float mostParticles = 2000;
// In seconds. The floor keeps age / lifespan in draw() and the default emission rate from dividing
// by zero.
constexpr float shortestLife = 0.01f;

// A pair that is missing or does not start with a hex digit leaves its channel at 255, so
// "#ff8000" gives 255, 128, 0 and an opaque alpha.
Color parseColor(std::string_view hex) {
    const auto channel = [hex](std::size_t at) {
        std::uint8_t value = 255;
        if (at + 2 <= hex.size())
            std::from_chars(hex.data() + at, hex.data() + at + 2, value, 16);
        return value;
    };
    return {channel(1), channel(3), channel(5), channel(7)};
}

} // namespace

ParticleSystem::ParticleSystem(std::string_view file) : file_(file), dice_(dice().below(1 << 30)) {
    const Plist plist = Plist::load(file);
    // Comes before the check on the file: if loading fails, the first update finds nothing
    // emitting or alive and runs the normal ending.
    scheduleUpdate();
    if (!plist)
        return;
    const auto varied = [&](const std::string& key, float fallback = 0) {
        return Varied{plist[key].number(fallback), plist[key + "Variance"].number()};
    };
    lifespan_ = varied("lifespan", 1);
    x_ = varied("x");
    y_ = varied("y");
    angle_ = varied("angle");
    speed_ = varied("speed");
    startSize_ = varied("startSize");
    endSize_ = varied("endSize", startSize_.mean);
    rotation_ = varied("rotation");
    spin_ = varied("spin");

    setPicture(plist["texture"].text());
    blend_ = plist["additive"].flag() ? blends::additive : blends::normal;
    positionType_ = plist["grouped"].flag() ? PositionType::grouped : PositionType::free;
    maxParticles_ = static_cast<int>(std::clamp(plist["maxParticles"].number(), 0.0f, mostParticles));
    duration_ = plist["duration"].number(-1);
    // Needs maxParticles_ and lifespan_ from above: 100 particles with a mean life of 2 seconds
    // default to 50 per second.
    emissionRate_ = plist["emissionRate"].number(maxParticles_ / std::max(lifespan_.mean, shortestLife));
    burst_ = plist["burst"].number();
    gravity_ = {plist["gravityX"].number(), plist["gravityY"].number()};
    drag_ = plist["drag"].number();
    fadeIn_ = plist["fadeIn"].number();
    fadeOut_ = plist["fadeOut"].number();
    for (const Plist& color : plist["colors"].items())
        colors_.push_back(parseColor(color.text()));
    restart();
}

void ParticleSystem::setPicture(std::string_view picture) {
    texture_ = textures().get(picture);
}

void ParticleSystem::restart() {
    particles_.clear();
    elapsed_ = 0;
    owed_ = burst_;
    emitting_ = true;
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    const float slowing = std::exp(-drag_ * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity_ * seconds) * slowing;
        particle.position += particle.velocity * seconds;
    }
    // Done before emitting, so that freed places can be refilled in the same update and draw()
    // gets only lives below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    if (emitting_) {
        emit(seconds);
    } else if (particles_.empty()) {
        unscheduleUpdate();
        if (removeWhenDone_)
            removeFromParent();
    }
}

void ParticleSystem::emit(float seconds) {
    // The cap keeps the count within maxParticles_ and drops what does not fit, so no backlog
    // bursts out later. A fraction is carried over: 30 per second at 1/60 s adds 0.5, hence one
    // particle every second update.
    owed_ = std::min(owed_ + emissionRate_ * seconds, static_cast<float>(maxParticles_ - particleCount()));
    for (; owed_ >= 1; --owed_)
        particles_.push_back(newParticle(toWindow().origin));
    elapsed_ += seconds;
    emitting_ = duration_ < 0 || elapsed_ < duration_;
}

ParticleSystem::Particle ParticleSystem::newParticle(Vec2 origin) {
    const auto roll = [this](Varied value) { return value.mean + value.variance * dice_.swing(); };
    const float angle = radians(roll(angle_));
    return {
        .origin = origin,
        .position = {roll(x_), roll(y_)},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * roll(speed_),
        .color = colors_.empty() ? colors::white : colors_[dice_.below(static_cast<int>(colors_.size()))],
        .lifespan = std::max(roll(lifespan_), shortestLife),
        .startSize = roll(startSize_),
        .endSize = roll(endSize_),
        .rotation = roll(rotation_),
        .spin = roll(spin_),
    };
}

float ParticleSystem::fadeAt(float life) const {
    // The lowest value wins: with fadeIn 0.2 and fadeOut 0.5, lives of 0.1 and 0.75 both give 0.5.
    // A share of 0 switches its ramp off and avoids the division.
    return std::min({1.0f, fadeIn_ > 0 ? life / fadeIn_ : 1, fadeOut_ > 0 ? (1 - life) / fadeOut_ : 1});
}

void ParticleSystem::draw(const Transform& toWindow, Color tint) {
    if (!texture_)
        return;
    const float halfHeight = texture_->contentSize().height / texture_->contentSize().width / 2;
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifespan;
        const float size = std::max(0.0f, std::lerp(particle.startSize, particle.endSize, life));
        const float turn = radians(particle.rotation + particle.spin * particle.age);
        // The negated sine makes a positive rotation turn clockwise, the opposite of `angle`.
        const Vec2 across = Vec2{std::cos(turn), -std::sin(turn)} * size;

        Transform emitter = toWindow;
        // Only the origin is frozen at birth; later scaling or turning of the emitter still shows
        // in free particles.
        if (positionType_ == PositionType::free)
            emitter.origin = particle.origin;
        Color color = particle.color * tint;
        color.a = static_cast<std::uint8_t>(color.a * fadeAt(life));
        renderer().draw(texture_, emitter * Transform{across, {-across.y, across.x}, particle.position},
                        {-0.5, -halfHeight, 0.5, halfHeight}, color, blend_);
    }
}

} // namespace engine
