/*
 * Plays effects and music through SDL_mixer. Effects are decoded once and cached by path, and
 * `channels_` records which id was last put on which channel, so that a single playing can be
 * stopped. Music is held apart, one piece at a time. If the device did not open, `open_` stays
 * false and requests to play succeed silently.
 */
#include "engine/audio/MixerOutput.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
// For `Mix_PlayChannel` this value means the first free channel; for halting, pausing and volume
// it means all of them.
constexpr int everyChannel = -1;
constexpr int forever = -1;
constexpr std::size_t decodedBytesKept = 4 << 20;

int mixerVolume(float volume) {
    // `MIX_MAX_VOLUME` is 128, so 0.5 becomes 64. The clamp matters because SDL_mixer takes a
    // negative volume as a query and changes nothing.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

Mix_Chunk* loadChunk(const std::string& path) {
    // Mix_LoadWAV would leave a file open that it cannot decode.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
    // The 0 tells the mixer not to close the file, which `file` does itself on every path.
    return file ? Mix_LoadWAV_RW(file.get(), 0) : nullptr;
}

} // namespace

void MixerOutput::Free::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void MixerOutput::Free::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

MixerOutput::MixerOutput() {
    // The mixer is opened only if the audio subsystem started. With as many channels as
    // `channels_` has entries, each channel number is a valid index there.
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferFrames) == 0;
    if (open_)
        Mix_AllocateChannels(static_cast<int>(channels_.size()));
    else
        logWarning("no sound: {}", SDL_GetError());
}

MixerOutput::~MixerOutput() {
    // Chunks and music must be freed while the mixer is still open, hence before `Mix_CloseAudio`.
    effects_.clear();
    music_.reset();
    if (open_)
        Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerOutput::playEffect(SoundId id, const SoundFile& file, bool loop) {
    // False would be reported as a file that cannot be decoded, so a missing device counts as
    // success.
    if (!open_)
        return true;
    Mix_Chunk* chunk = decode(file.path);
    if (!chunk)
        return false;
    // With every channel busy, one more sound would not be heard anyway.
    if (const int channel = Mix_PlayChannel(everyChannel, chunk, loop ? forever : 0); channel >= 0)
        channels_.at(channel) = id;
    return true;
}

bool MixerOutput::playMusic(const SoundFile& file, bool loop) {
    if (!open_)
        return true;
    // Replacing the old music frees it, which also halts it. The new one must stay in `music_` for
    // as long as it plays.
    music_.reset(Mix_LoadMUS(file.path.c_str()));
    return music_ && Mix_PlayMusic(music_.get(), loop ? forever : 0) == 0;
}

void MixerOutput::stopEffect(SoundId id) {
    // An id stays in its slot after its sound has ended, until the channel is used again. Halting
    // a channel that has fallen silent changes nothing.
    if (const auto channel = std::ranges::find(channels_, id); open_ && channel != channels_.end())
        Mix_HaltChannel(static_cast<int>(channel - channels_.begin()));
}

void MixerOutput::stopAllEffects() {
    if (open_)
        Mix_HaltChannel(everyChannel);
}

void MixerOutput::stopMusic() {
    // `Mix_FreeMusic` halts music that is playing, so no separate halt is needed.
    music_.reset();
}

void MixerOutput::setEffectsPaused(bool paused) {
    if (open_)
        paused ? Mix_Pause(everyChannel) : Mix_Resume(everyChannel);
}

void MixerOutput::setMusicPaused(bool paused) {
    if (open_)
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void MixerOutput::setEffectsVolume(float volume) {
    if (open_)
        Mix_Volume(everyChannel, mixerVolume(volume));
}

void MixerOutput::setMusicVolume(float volume) {
    if (open_)
        Mix_VolumeMusic(mixerVolume(volume));
}

// A file that fails to decode is cached as null, so it is not read again at each request.
Mix_Chunk* MixerOutput::decode(const std::string& path) {
    if (const auto known = effects_.find(path); known != effects_.end())
        return known->second.get();

    std::size_t bytes = 0;
    for (const auto& [name, chunk] : effects_)
        bytes += chunk ? chunk->alen : 0;
    // Room is made before the new chunk is loaded, because a chunk that is not playing yet would
    // be dropped as idle. The total can therefore exceed the limit by the latest chunk.
    if (bytes > decodedBytesKept)
        dropIdleEffects();
    return effects_.emplace(path, loadChunk(path)).first->second.get();
}

void MixerOutput::dropIdleEffects() {
    std::erase_if(effects_, [this](const auto& effect) {
        for (int channel = 0; channel < std::ssize(channels_); ++channel) {
            // `Mix_GetChunk` still names the last chunk after it has ended, so `Mix_Playing` has
            // to be asked too. Freeing a chunk in use would cut its sound off.
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect.second.get())
                return false;
        }
        return true;
    });
}

} // namespace engine
