#include "desktop/AlsaMessages.h"

#include <SDL.h>

namespace desktop {
namespace {

// As ALSA's own header declares them; SDL loads the library when it starts its sound, and so does this.
using AlsaMessage = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaMessage = int (*)(AlsaMessage handler);

// Not to the debug log either: in place of ALSA's own handler, this one also gets the lines that ALSA keeps quiet
// while it merely looks around.
void dropAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

} // namespace

void silenceAlsa() {
    // Kept loaded: the handler is ALSA's for as long as the program runs.
    void* alsa = SDL_LoadObject("libasound.so.2");
    if (!alsa)
        return;
    if (auto set = reinterpret_cast<SetAlsaMessage>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler")))
        set(dropAlsaMessage);
}

} // namespace desktop
