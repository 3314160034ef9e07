/*
 * Turns sound names into files and hands them to the output, reporting those that are missing or
 * cannot be decoded. `LoopingSound` holds the id of its effect, so that it can stop precisely that
 * playing later.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Files.h"

#include <utility>

namespace engine {
namespace {

std::optional<SoundFile> findSound(std::string_view name) {
    // The mixer has no AAC decoder, so those sounds are shipped as MP3.
    constexpr std::string_view aac = ".m4a";
    // "step.m4a" is looked up as "step.mp3", while reports keep the name that was asked for.
    std::string shippedName(name);
    if (name.ends_with(aac))
        shippedName.replace(name.size() - aac.size(), aac.size(), ".mp3");

    if (auto path = files().find(shippedName))
        return SoundFile{std::string(name), std::move(*path)};
    files().reportMissing(name);
    return std::nullopt;
}

} // namespace

SoundId Audio::playEffect(std::string_view name) {
    return startEffect(name, false);
}

SoundId Audio::startEffect(std::string_view name, bool loop) {
    // Counting up first makes the first id 1, distinct from `SoundId::none`. The id is returned
    // even if nothing plays, so a `LoopingSound` with a missing file counts as started.
    const SoundId id{++effectsStarted_};
    if (const auto file = findSound(name); file && !output_.playEffect(id, *file, loop))
        files().reportMissing(name, "cannot be decoded");
    return id;
}

void Audio::playMusic(std::string_view name) {
    // Comes first, so that a missing file leaves silence and not the previous music.
    stopMusic();
    if (const auto file = findSound(name); file && !output_.playMusic(*file, true))
        files().reportMissing(name, "cannot be decoded");
}

bool LoopingSound::start() {
    if (started())
        return false;
    id_ = audio().startEffect(name_, true);
    return true;
}

void LoopingSound::stop() {
    // The id is cleared as it is handed over, so a second stop, such as the destructor's, does
    // nothing.
    if (started())
        audio().stopEffect(std::exchange(id_, SoundId::none));
}

} // namespace engine
