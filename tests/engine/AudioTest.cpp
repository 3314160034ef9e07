/*
 * Checks the sounds through two outputs: the stage's simulated one, whose list of loops can be
 * looked at, and the real one over SDL_mixer. For the latter the driver is chosen by an
 * environment variable, which has to be set before the output is made. Each test finds a playable
 * file and a broken one already written.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/MixerOutput.h"
#include "tests/engine/Stage.h"

#include <SDL_mixer.h>

namespace engine {
namespace {

class Sounds : public Stage {
protected:
    Sounds() {
        // Eight seconds of silence: mono, 8 bits, 8 kHz.
        using namespace std::string_literals;
        // The suffix makes a string of the full length; as a plain C string the header would end
        // at its first zero byte.
        const auto header = "RIFF\x24\0\1\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\0\0\1\0"s;
        // In unsigned 8-bit samples 0x80 is the middle, so this is silence. 65536 samples at 8000
        // a second last longer than a test needs.
        writeFile("hum.wav", header + std::string(1 << 16, '\x80'));
        writeFile("broken.mp3", "not a sound");
    }
};

TEST_F(Sounds, ALoopStartsOnceAndDiesWithItsOwner) {
    {
        LoopingSound hum("hum.wav");
        hum.start();
        hum.start();
        EXPECT_EQ(simulated.sound.loops.size(), 1);
    }
    EXPECT_THAT(simulated.sound.loops, IsEmpty());
}

TEST_F(Sounds, AMissingOrBrokenFileCostsOneLineAndIsSilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerOutput output;
    Audio audio(output);
    for (const std::string name : {"absent.mp3", "broken.mp3"}) {
        // Started anew each round, so that silence afterwards shows that a file that cannot be
        // played still ends the music before it.
        audio.playMusic("hum.wav");
        EXPECT_TRUE(Mix_PlayingMusic());
        audio.playMusic(name);
        audio.playEffect(name);
        EXPECT_FALSE(Mix_PlayingMusic() || Mix_Playing(-1));
        EXPECT_THAT(log(), ElementsAre(StartsWith("missing: " + name)));
    }
}

TEST_F(Sounds, AStaleIdDoesNotStopTheSoundThatHasItsChannelNow) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerOutput output;
    Audio audio(output);
    const SoundId first = audio.playEffect("hum.wav");
    audio.stopEffect(first);
    const SoundId second = audio.playEffect("hum.wav");
    // The first sound is over, and its id must not reach the second one on the same channel.
    audio.stopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 1);

    audio.stopEffect(second);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Sounds, WithoutADeviceEverythingIsSilentAndNothingMissing) {
    setenv("SDL_AUDIODRIVER", "none such", 1);
    MixerOutput output;
    Audio audio(output);
    audio.setMusicVolume(0.3f);
    audio.playMusic("hum.wav");
    // Stopping must also accept the id of an effect that never sounded.
    audio.stopEffect(audio.playEffect("hum.wav"));
    audio.pauseAllEffects();
    audio.pauseMusic();
    EXPECT_THAT(log(), ElementsAre(StartsWith("no sound")));
}

} // namespace
} // namespace engine
