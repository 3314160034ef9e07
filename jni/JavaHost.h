/*
 * Declares the host that the engine talks to on Android, which is also its own audio output. It
 * stores the two directories it is given and passes the other requests on to Java.
 */
#pragma once

#include "engine/Host.h"
#include "engine/audio/AudioOutput.h"

namespace jni {

/// Asks the Java side for the language, for sound and for the activity's services. README.md lists the methods.
class JavaHost final : public engine::Host, private engine::AudioOutput {
public:
    JavaHost(std::string resourceDirectory, std::string writableDirectory)
        : resourceDirectory_(std::move(resourceDirectory)), writableDirectory_(std::move(writableDirectory)) {}

    std::string resourceDirectory() const override { return resourceDirectory_; }
    std::string writableDirectory() const override { return writableDirectory_; }
    // The base is private, so this is the way for outside code to reach the audio functions. The
    // reference is valid only as long as the host itself.
    engine::AudioOutput& audioOutput() override { return *this; }
    std::string languageCode() const override;
    void call(const engine::HostCall& call) override;
    void openUrl(const std::string& url) override;

private:
    bool playEffect(engine::SoundId id, const engine::SoundFile& file, bool loop) override;
    bool playMusic(const engine::SoundFile& file, bool loop) override;
    void stopEffect(engine::SoundId id) override;
    void stopAllEffects() override;
    void stopMusic() override;
    void setEffectsPaused(bool paused) override;
    void setMusicPaused(bool paused) override;
    void setEffectsVolume(float volume) override;
    void setMusicVolume(float volume) override;

    // Fixed at construction: a change of directories needs a new host.
    std::string resourceDirectory_;
    std::string writableDirectory_;
};

} // namespace jni
