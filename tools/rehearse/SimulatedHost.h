#pragma once

#include "engine/Host.h"
#include "engine/audio/AudioOutput.h"

#include <map>
#include <vector>

namespace rehearse {

struct Date {
    int year = 2024;
    int month = 6;
    int day = 10;
};

struct Options {
    std::uint64_t seed = 1;
    Date date;
    std::string locale = "en";
    int fps = 60;
    int width = 1152;
    int height = 768;
    /// Empty: a fresh temporary folder.
    std::string dataDirectory;
    /// Empty: the build's.
    std::string resourceDirectory;
    /// Every frame is drawn, and drawn whole again to be compared with what drawing it where it changed left.
    bool checksFrames = false;
};

/// A folder that is deleted with this object.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// Makes no sound, but notes what would have been heard.
struct SoundRecorder final : engine::AudioOutput {
    std::vector<std::string> started;
    std::map<engine::SoundId, std::string> loops;
    std::string music;
    float effectsVolume = 1;
    float musicVolume = 1;
    bool effectsPaused = false;
    bool musicPaused = false;

    bool playEffect(engine::SoundId id, const engine::SoundFile& file, bool loop) override;
    bool playMusic(const engine::SoundFile& file, bool loop) override;
    void stopEffect(engine::SoundId id) override { loops.erase(id); }
    void stopAllEffects() override { loops.clear(); }
    void stopMusic() override { music.clear(); }
    void setEffectsPaused(bool paused) override { effectsPaused = paused; }
    void setMusicPaused(bool paused) override { musicPaused = paused; }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    void setMusicVolume(float volume) override { musicVolume = volume; }
};

/// A host whose clock, dice and language are given, so that every run is the same.
class SimulatedHost final : public engine::Host {
public:
    explicit SimulatedHost(Options options) : options_(std::move(options)) {}

    std::string resourceDirectory() const override;
    std::string writableDirectory() const override;
    engine::AudioOutput& audioOutput() override { return sound; }
    std::string languageCode() const override { return options_.locale; }
    /// Noon of the given date, plus the time simulated.
    std::time_t now() const override;
    std::uint64_t randomSeed() const override { return options_.seed; }
    void call(const engine::HostCall& call) override;
    void openUrl(const std::string& url) override;

    SoundRecorder sound;
    /// The methods called and the URLs opened, as "showMore", "call_multilang 10" or "open admob".
    std::vector<std::string> calls;
    double secondsSimulated = 0;

private:
    Options options_;
    TemporaryDirectory temporary_;
};

} // namespace rehearse
