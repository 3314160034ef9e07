/*
 * Declares the SDL_mixer output, which owns the decoded effects and the current music and
 * remembers which id each channel played last.
 */
#pragma once

#include "engine/audio/AudioOutput.h"

#include <array>
#include <map>
#include <memory>

// Declared here so that users of this header do not need SDL's. `_Mix_Music` is the struct behind
// the name `Mix_Music`.
struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

/// Plays through SDL2_mixer. Without a sound device it is silent.
class MixerOutput final : public AudioOutput {
public:
    MixerOutput();
    ~MixerOutput() override;

    bool playEffect(SoundId id, const SoundFile& file, bool loop) override;
    bool playMusic(const SoundFile& file, bool loop) override;
    void stopEffect(SoundId id) override;
    void stopAllEffects() override;
    void stopMusic() override;
    void setEffectsPaused(bool paused) override;
    void setMusicPaused(bool paused) override;
    void setEffectsVolume(float volume) override;
    void setMusicVolume(float volume) override;

private:
    // Lets `unique_ptr` release both kinds of sound through the mixer's own functions.
    struct Free {
        void operator()(Mix_Chunk* chunk) const;
        void operator()(_Mix_Music* music) const;
    };

    Mix_Chunk* decode(const std::string& path);
    void dropIdleEffects();

    bool open_ = false;
    // Indexed by mixer channel; the size also sets how many effects can sound at once.
    std::array<SoundId, 24> channels_{};
    // Keyed by path. A null chunk marks a file that could not be decoded.
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
    std::unique_ptr<_Mix_Music, Free> music_;
};

} // namespace engine
