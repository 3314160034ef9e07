#include "engine/audio/MixerOutput.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <vector>

namespace {

using engine::SoundFile;
using Samples = std::span<const std::int16_t>;

constexpr int channels = 2;

std::vector<SoundFile> bakedSounds() {
    std::vector<SoundFile> sounds;
    for (const std::filesystem::path& path : std::filesystem::directory_iterator(WOBBLY_RESOURCE_DIR)) {
        if (path.extension() == ".mp3" || path.extension() == ".wav")
            sounds.push_back({path.filename(), path});
    }
    return sounds;
}

SoundFile baked(const std::string& name) {
    return {name, WOBBLY_RESOURCE_DIR "/" + name};
}

double peak(Samples samples) {
    int highest = 0;
    for (const int sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest / 32768.0;
}

class Sounds : public testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    /// What the mixer plays for this file, valid until the next call; empty if it cannot.
    Samples decode(const SoundFile& file) {
        output_.stopAllEffects();
        const bool playing = output_.playEffect(engine::SoundId{1}, file, true) && Mix_Playing(0);
        if (!playing)
            return {};
        const Mix_Chunk* chunk = Mix_GetChunk(0);
        return {reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / sizeof(std::int16_t)};
    }

    engine::MixerOutput output_;
};

TEST_F(Sounds, EveryFileDecodesAudiblyAndLeavesRoomForOthers) {
    const auto sounds = bakedSounds();
    ASSERT_FALSE(sounds.empty());
    for (const SoundFile& sound : sounds) {
        const double height = peak(decode(sound));
        EXPECT_GT(height, 0.05) << sound.name;
        EXPECT_LT(height, 0.6) << sound.name;
    }
}

TEST_F(Sounds, BothTunesPlayAsMusic) {
    for (const char* name : {"MAIN SCREEN.mp3", "LEVEL SCREEN .mp3"}) {
        EXPECT_TRUE(output_.playMusic(baked(name), true)) << name;
        EXPECT_TRUE(Mix_PlayingMusic()) << name;
    }
}

// An MP3 is padded with silence, which a decoder that ignored the encoder's header would play on every lap.
TEST_F(Sounds, SteadyLoopsHaveNoGapAtTheSeam) {
    constexpr int twoMilliseconds = 88 * channels;
    for (const char* name : {"drill.mp3", "tiles clean.mp3"}) {
        const Samples loop = decode(baked(name));
        ASSERT_GT(loop.size(), twoMilliseconds) << name;
        EXPECT_GT(peak(loop.first(twoMilliseconds)), peak(loop) / 20) << name;
        EXPECT_GT(peak(loop.last(twoMilliseconds)), peak(loop) / 20) << name;
    }
}

} // namespace
