// The native methods of GameRenderer.java and AndroidJNI.java, which say what each is for.

#include "Classes/frame/GameApplication.h"
#include "desktop/SurfaceMemory.h"
#include "engine/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "jni/Boundary.h"
#include "jni/JavaCall.h"
#include "jni/JavaHost.h"

#include <com_dulvenhask_morvitlaqueb_AndroidJNI.h>
#include <com_dulvenhask_morvitlaqueb_GameRenderer.h>

// The JVM finds these functions by their exact names, so package, class and method must match the
// Java declarations.
#define RENDERER(method) Java_com_dulvenhask_morvitlaqueb_GameRenderer_##method

using namespace engine;

namespace {

// Order matters: members are built as declared, and the engine is constructed from the host, which
// must therefore come first.
struct Game {
    Game(jni::JavaHost javaHost, Size surface) : host(std::move(javaHost)), engine(host, surface) {}

    jni::JavaHost host;
    Engine engine;
    FrameClock clock;
    /// The surface of the context current on the render thread, which the Java side swaps after each frame.
    desktop::SurfaceMemory surfaceMemory;
};

// Holds the directories until nativeInit brings the surface size. The game gets a copy, so setting
// directories later does not alter a running game.
std::optional<jni::JavaHost> waitingHost;
// Never deleted: when the process ends there is neither a context nor a VM to give anything back to.
Game* game = nullptr;

} // namespace

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // Has to happen before any JavaCall, whose constructor uses this pointer unchecked.
    jni::setJavaVm(vm);
    setLogSink(logToStandardError);
    return JNI_VERSION_1_4;
}

void RENDERER(nativeSetDirectories)(JNIEnv* env, jclass, jstring resources, jstring writable) {
    jni::guarded("nativeSetDirectories",
                 [&] { waitingHost.emplace(jni::fromJava(env, resources), jni::fromJava(env, writable)); });
}

void RENDERER(nativeInit)(JNIEnv* env, jclass, jint width, jint height) {
    jni::guarded("nativeInit", [&] {
        const Size surface{static_cast<float>(width), static_cast<float>(height)};
        // A second call means a new surface for a game that already runs: its size is updated, the
        // record of frames shown on the old surface is dropped, and then the context's resources
        // are restored. The game itself is not started again.
        if (game) {
            renderer().setSurfacePixels(surface);
            game->surfaceMemory.forget();
            game->engine.restoreContext();
        } else if (waitingHost) {
            // If the constructor throws, `game` stays null and a later nativeInit can try again.
            game = new Game(*waitingHost, surface);
            game->engine.run(std::make_unique<wobbly::GameApplication>());
        } else {
            // This only marks a Java exception as pending; it surfaces in the caller when the
            // native method returns, and guarded() does not see it.
            env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), "nativeSetDirectories must come first");
        }
    });
}

void RENDERER(nativeRender)(JNIEnv*, jclass) {
    jni::guarded("nativeRender", [&] {
        if (!game)
            return;
        director().step(game->clock.awaitFrame(director().frameInterval()));
        // The age has to be set before drawing, and a frame is recorded afterwards only if draw()
        // returns true.
        renderer().setSurfaceAge(game->surfaceMemory.age());
        if (director().draw())
            game->surfaceMemory.shown();
    });
}

void RENDERER(nativeTouchDown)(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    jni::guarded("nativeTouchDown", [&] {
        // Events that arrive before nativeInit has made the game are dropped. Positions come in
        // surface coordinates and are converted before the input sees them.
        if (game)
            input().touchDown(finger, Input::fromSurface({x, y}));
    });
}

void RENDERER(nativeTouchMove)(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    jni::guarded("nativeTouchMove", [&] {
        if (game)
            input().touchMove(finger, Input::fromSurface({x, y}));
    });
}

void RENDERER(nativeTouchUp)(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    jni::guarded("nativeTouchUp", [&] {
        if (game)
            input().touchUp(finger, Input::fromSurface({x, y}));
    });
}

void RENDERER(nativeTouchCancel)(JNIEnv*, jclass, jint finger) {
    jni::guarded("nativeTouchCancel", [&] {
        if (game)
            input().touchCancel(finger);
    });
}

void RENDERER(nativeBackKey)(JNIEnv*, jclass) {
    jni::guarded("nativeBackKey", [&] {
        if (game)
            input().pressBackKey();
    });
}

void RENDERER(nativePause)(JNIEnv*, jclass) {
    jni::guarded("nativePause", [&] {
        // The activity may pause before there is a game, in which case there is nothing to send to
        // the background.
        if (game)
            game->engine.enterBackground();
    });
}

void RENDERER(nativeResume)(JNIEnv*, jclass) {
    jni::guarded("nativeResume", [&] {
        if (game)
            game->engine.enterForeground();
    });
}

void Java_com_dulvenhask_morvitlaqueb_AndroidJNI_ScaleMyView(JNIEnv* env, jclass, jstring text) {
    jni::guarded("ScaleMyView", [&] {
        // Reads leading decimal digits: "12x" gives 12, while null or text without a number gives
        // 0.
        const long scale = std::strtol(jni::fromJava(env, text).c_str(), nullptr, 10);
        logDebug("{} scale", scale);
        logDebug("{} scale", scale);
    });
}
