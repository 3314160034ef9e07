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

// Every sound that the game loops, and both tunes. An MP3 is padded with silence, which a decoder that ignored the
// encoder's header would play on every lap; a loop cut anywhere but where its waveform meets itself clicks.
TEST_F(Sounds, LoopsJoinWithoutAGapOrAClick) {
    constexpr std::size_t fiveMilliseconds = std::size_t{220} * channels;
    for (const char* name : {"aquarium bubble.mp3", "cement drop.mp3", "chain roll.mp3", "chair repair.mp3",
                             "colore wall.mp3", "colour chair.mp3", "colour mix.mp3", "drill.mp3", "glass wipe.mp3",
                             "heavy drill.mp3", "paint down.mp3", "ROLLING SOUND.mp3", "screw fit.mp3",
                             "tiles clean.mp3", "wood cut down.mp3", "MAIN SCREEN.mp3", "LEVEL SCREEN .mp3"}) {
        const Samples loop = decode(baked(name));
        ASSERT_GT(loop.size(), 2 * fiveMilliseconds) << name;
        const double loudest = peak(loop);
        EXPECT_GT(peak(loop.first(fiveMilliseconds)), loudest / 1000) << name;
        EXPECT_GT(peak(loop.last(fiveMilliseconds)), loudest / 1000) << name;

        // Each channel's step across the seam, against the steps that the sound takes anyway.
        std::vector<int> steps;
        for (std::size_t i = channels; i < loop.size(); ++i)
            steps.push_back(std::abs(loop[i] - loop[i - channels]));
        std::ranges::nth_element(steps, steps.begin() + steps.size() * 99 / 100);
        const int usualStep = steps[steps.size() * 99 / 100];
        for (int channel = 0; channel < channels; ++channel)
            EXPECT_LT(std::abs(loop[channel] - loop[loop.size() - channels + channel]), usualStep) << name;
    }
}

} // namespace
