/*
 * Works out how many frames old the pixels of the current EGL surface are. Each question compares
 * the current display and surface with the remembered ones, and a difference makes it learn again
 * what the surface offers. Until a frame has been shown on that surface the answer is 0; after
 * that it depends on the kind learned. Forgetting clears the remembered handles, which leads the
 * next question back through learning.
 */
#include "desktop/SurfaceMemory.h"

#include "engine/core/Log.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace desktop {
namespace {

bool hasExtension(EGLDisplay display, std::string_view name) {
    const char* list = eglQueryString(display, EGL_EXTENSIONS);
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
        // Whole words are compared, as a plain search would also find a longer name that contains
        // this one.
        const std::string_view word = rest.substr(0, rest.find(' '));
        if (word == name)
            return true;
        // The last word has no space behind it, and removing more than is left would be undefined.
        rest.remove_prefix(std::min(word.size() + 1, rest.size()));
    }
    return false;
}

bool configMayPreserve(EGLDisplay display, EGLSurface surface) {
    EGLint id = 0;
    EGLint found = 0;
    EGLConfig config = nullptr;
    EGLint types = 0;
    if (!eglQuerySurface(display, surface, EGL_CONFIG_ID, &id))
        return false;
    // A surface tells only its config's number, so the handle is looked up by that number. EGL
    // refuses to preserve the pixels of a surface whose config lacks the bit tested below.
    const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
    return eglChooseConfig(display, wanted, &config, 1, &found) && found == 1 &&
           eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &types) &&
           (types & EGL_SWAP_BEHAVIOR_PRESERVED_BIT) != 0;
}

const char* described(SurfaceMemory::Kind kind) {
    switch (kind) {
    case SurfaceMemory::Kind::bufferAge: return "tells the age of its pixels";
    case SurfaceMemory::Kind::preserved: return "keeps its pixels across a swap";
    default: return "keeps nothing to count on: every frame is drawn whole";
    }
}

} // namespace

int SurfaceMemory::age() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display != display_ || surface != surface_)
        learn(display, surface);
    const int age = currentAge();
    // The last age starts at -1, so the first answer is logged even if it is 0.
    if (age != std::exchange(lastAge_, age))
        engine::logDebug("the surface holds {}",
                         age == 0 ? std::string("nothing to count on") : fmt::format("the frame drawn {} before", age));
    return age;
}

int SurfaceMemory::currentAge() const {
    if (!holdsFrame_)
        return 0;
    switch (kind_) {
    case Kind::preserved: return 1;
    case Kind::bufferAge: {
        EGLint age = 0;
        return eglQuerySurface(display_, surface_, EGL_BUFFER_AGE_EXT, &age) ? age : 0;
    }
    default: return 0;
    }
}

void SurfaceMemory::forget() {
    holdsFrame_ = false;
    display_ = nullptr;
    surface_ = nullptr;
}

void SurfaceMemory::learn(void* display, void* surface) {
    display_ = display;
    surface_ = surface;
    holdsFrame_ = false;
    const bool current = display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE;
    Kind kind = Kind::nothing;
    if (current && hasExtension(display, "EGL_EXT_buffer_age"))
        kind = Kind::bufferAge;
    else if (current && configMayPreserve(display, surface) &&
             eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED))
        kind = Kind::preserved;
    if (kind != kind_)
        engine::logDebug("the drawing surface {}", described(kind));
    kind_ = kind;
}

} // namespace desktop
