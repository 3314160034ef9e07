/*
 * Turns the engine's requests into static calls on two Java classes, one for sound and one for the
 * rest. Each request makes its own JavaCall, so failures are logged there and the references go
 * when the request is done.
 */
#include "jni/JavaHost.h"

#include "jni/JavaCall.h"

namespace jni {
namespace {

// Slashes, not dots, separate the packages, as FindClass expects.
constexpr const char* helperClass = "com/dulvenhask/morvitlaqueb/GameHelper";
constexpr const char* soundClass = "com/dulvenhask/morvitlaqueb/GameSound";

// The signature must match the arguments in number, order and type, because the compiler cannot
// check it against the Java method.
void sound(const char* method, const char* signature, const auto&... arguments) {
    JavaCall().callStatic(soundClass, method, signature, arguments...);
}

} // namespace

std::string JavaHost::languageCode() const {
    JavaCall java;
    // `java` must outlive the returned reference, so it is a named local. If the call fails, null
    // comes back and the code is an empty string.
    return java.text(java.callStatic(helperClass, "getCurrentLanguage", "()Ljava/lang/String;"));
}

void JavaHost::call(const engine::HostCall& call) {
    JavaCall java;
    const auto invoke = [&](const auto&... arguments) {
        return java.callStatic(call.className.c_str(), call.method.c_str(), call.signature.c_str(), arguments...);
    };
    const jobject result = call.argument ? invoke(*call.argument) : invoke();
    // A null result, also the one after a failed call, makes callOn() do nothing.
    if (call.thenOnResult)
        java.callOn(result, call.thenOnResult->c_str());
}

void JavaHost::openUrl(const std::string& url) {
    JavaCall().callStatic(helperClass, "openURL", "(Ljava/lang/String;)V", url);
}

// Decoding is the Java side's business, and so is reporting a file that it cannot decode.
bool JavaHost::playEffect(engine::SoundId id, const engine::SoundFile& file, bool loop) {
    sound("playEffect", "(ILjava/lang/String;Z)V", static_cast<int>(id), file.path, loop);
    // True means only that the request was passed on; a failed Java call is logged and still ends
    // here.
    return true;
}

bool JavaHost::playMusic(const engine::SoundFile& file, bool loop) {
    sound("playMusic", "(Ljava/lang/String;Z)V", file.path, loop);
    return true;
}

void JavaHost::stopEffect(engine::SoundId id) {
    sound("stopEffect", "(I)V", static_cast<int>(id));
}

void JavaHost::stopAllEffects() {
    sound("stopAllEffects", "()V");
}

void JavaHost::stopMusic() {
    sound("stopMusic", "()V");
}

void JavaHost::setEffectsPaused(bool paused) {
    sound("setEffectsPaused", "(Z)V", paused);
}

void JavaHost::setMusicPaused(bool paused) {
    sound("setMusicPaused", "(Z)V", paused);
}

void JavaHost::setEffectsVolume(float volume) {
    sound("setEffectsVolume", "(F)V", volume);
}

void JavaHost::setMusicVolume(float volume) {
    sound("setMusicVolume", "(F)V", volume);
}

} // namespace jni
