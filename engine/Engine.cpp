/*
 * Builds the engine's services as one block and gives access to them through free functions such
 * as `director()`. Those functions go through one pointer that all threads share, so an engine
 * made on one thread serves the others too; nothing here locks it. The pointer is set after the
 * block is complete and cleared after it is gone. Moves to and from the background pass through
 * one flag, so a host may repeat those calls freely.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Notifications.h"
#include "engine/core/Random.h"
#include "engine/core/Store.h"
#include "engine/core/WorkerPool.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/graphics/Typesetter.h"
#include "engine/input/Input.h"
#include "engine/physics/ShapeCache.h"
#include "engine/scene/Director.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace engine {

// Members are made in the order they are declared, whatever the initializer list says, and
// destroyed in reverse. The files must stay above the store, whose path they give.
struct Engine::Services {
    Services(Host& given, Size surfacePixels)
        : host(given), files(given.resourceDirectory(), given.writableDirectory()),
          store(files.writablePath("progress.txt")), dice(given.randomSeed()), audio(given.audioOutput()),
          renderer(surfacePixels) {}

    Host& host;
    Files files;
    // Before the services that give it jobs, and after what the jobs use.
    WorkerPool workers{WorkerPool::suitableThreads()};
    Store store;
    Random dice;
    Notifications notifications;
    Audio audio;
    Renderer renderer;
    TextureCache textures;
    Typesetter typesetter;
    ShapeCache shapeCache;
    Input input;
    // Last, so that the scenes die while everything they use is still there.
    Director director;
};

namespace {
Engine::Services* current = nullptr;
}

Engine::Engine(Host& host, Size surfacePixels) : services_(std::make_unique<Services>(host, surfacePixels)) {
    assert(!current && "one engine at a time");
    // Set only now, so a service whose constructor asked for another through the free functions
    // would abort.
    current = services_.get();
}

Engine::~Engine() {
    director().end();
    // The pointer still stands while the services die, so their destructors can reach those
    // declared above them. The application is destroyed later, after the pointer is cleared, and
    // must not ask for a service in its destructor.
    services_.reset();
    current = nullptr;
}

void Engine::run(std::unique_ptr<Application> application) {
    application_ = std::move(application);
    application_->didFinishLaunching();
}

void Engine::enterBackground() {
    if (std::exchange(inBackground_, true))
        return;
    input().cancelAllTouches();
    renderer().backUpTargets();
    notifications().post(comeToBackgroundEvent);
    if (application_)
        application_->didEnterBackground();
}

void Engine::enterForeground() {
    // The exchange stands first so that the flag is cleared even when there is no application to
    // tell.
    if (std::exchange(inBackground_, false) && application_)
        application_->willEnterForeground();
}

void Engine::restoreContext() {
    // The renderer comes first, so that listeners to the event find its context restored.
    renderer().restoreContext();
    notifications().post(comeToForegroundEvent);
}

namespace {
/// A service asked for with no engine: a host makes one before the game starts, and tests in their fixture.
[[noreturn]] void noEngine(const char* service) {
    std::fprintf(stderr, "%s() needs an engine: make an engine::Engine before you ask for it\n", service);
    std::abort();
}

Engine::Services& services(const char* service) {
    if (!current)
        noEngine(service);
    return *current;
}
} // namespace

// clang-format off
Host& host()                   { return services("host").host; }
Files& files()                 { return services("files").files; }
WorkerPool& workers()          { return services("workers").workers; }
Store& store()                 { return services("store").store; }
Random& dice()                 { return services("dice").dice; }
Notifications& notifications() { return services("notifications").notifications; }
Audio& audio()                 { return services("audio").audio; }
Renderer& renderer()           { return services("renderer").renderer; }
TextureCache& textures()       { return services("textures").textures; }
Typesetter& typesetter()       { return services("typesetter").typesetter; }
ShapeCache& shapeCache()       { return services("shapeCache").shapeCache; }
Input& input()                 { return services("input").input; }
Director& director()           { return services("director").director; }
// clang-format on

} // namespace engine
