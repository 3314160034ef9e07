#pragma once

#include <string>

namespace engine {

/// Names one playing of an effect. Ids are never used twice, so stopping a stale one is harmless.
enum class SoundId : unsigned { none };

struct SoundFile {
    /// What the game asked for.
    std::string name;
    std::string path;
};

/// Where the sound goes: the host's part of the audio engine.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// These two return false if the file cannot be decoded.
    virtual bool playEffect(SoundId id, const SoundFile& file, bool loop) = 0;
    virtual bool playMusic(const SoundFile& file, bool loop) = 0;

    virtual void stopEffect(SoundId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void stopMusic() = 0;
    virtual void setEffectsPaused(bool paused) = 0;
    virtual void setMusicPaused(bool paused) = 0;
    /// Volumes run from 0 to 1.
    virtual void setEffectsVolume(float volume) = 0;
    virtual void setMusicVolume(float volume) = 0;
};

} // namespace engine
