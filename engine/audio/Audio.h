#pragma once

#include "engine/audio/AudioOutput.h"

#include <string>
#include <string_view>

namespace engine {

/// Effects and background music, by resource name. A missing or broken file is reported, and silent.
class Audio {
public:
    explicit Audio(AudioOutput& output) : output_(output) {}

    SoundId playEffect(std::string_view name);
    void stopEffect(SoundId id) { output_.stopEffect(id); }
    void stopAllEffects() { output_.stopAllEffects(); }
    void pauseAllEffects() { output_.setEffectsPaused(true); }
    void resumeAllEffects() { output_.setEffectsPaused(false); }
    void setEffectsVolume(float volume) { output_.setEffectsVolume(volume); }

    /// Loops until other music takes its place.
    void playMusic(std::string_view name);
    void stopMusic() { output_.stopMusic(); }
    void pauseMusic() { output_.setMusicPaused(true); }
    void resumeMusic() { output_.setMusicPaused(false); }
    void setMusicVolume(float volume) { output_.setMusicVolume(volume); }

private:
    // The only way to loop an effect, so that none can outlive its owner.
    friend class LoopingSound;
    SoundId startEffect(std::string_view name, bool loop);

    AudioOutput& output_;
    unsigned effectsStarted_ = 0;
};

Audio& audio();

inline SoundId playEffect(std::string_view name) {
    return audio().playEffect(name);
}

/// An effect that loops from `start` until `stop`, or until this object dies.
class LoopingSound {
public:
    explicit LoopingSound(std::string_view name) : name_(name) {}
    ~LoopingSound() { stop(); }
    LoopingSound(const LoopingSound&) = delete;
    LoopingSound& operator=(const LoopingSound&) = delete;

    /// Does nothing if it was started already. Returns whether it started now.
    bool start();
    void stop();
    bool started() const { return id_ != SoundId::none; }

private:
    std::string name_;
    SoundId id_ = SoundId::none;
};

} // namespace engine
