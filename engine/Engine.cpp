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

namespace engine {

struct Engine::Services {
    Services(Host& host, Size surfacePixels)
        : host(host), files(host.resourceDirectory(), host.writableDirectory()),
          store(files.writablePath("progress.txt")), dice(host.randomSeed()), audio(host.audioOutput()),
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
    current = services_.get();
}

Engine::~Engine() {
    director().end();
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
    if (std::exchange(inBackground_, false) && application_)
        application_->willEnterForeground();
}

void Engine::restoreContext() {
    renderer().restoreContext();
    notifications().post(comeToForegroundEvent);
}

// clang-format off
Host& host()                   { return current->host; }
Files& files()                 { return current->files; }
WorkerPool& workers()          { return current->workers; }
Store& store()                 { return current->store; }
Random& dice()                 { return current->dice; }
Notifications& notifications() { return current->notifications; }
Audio& audio()                 { return current->audio; }
Renderer& renderer()           { return current->renderer; }
TextureCache& textures()       { return current->textures; }
Typesetter& typesetter()       { return current->typesetter; }
ShapeCache& shapeCache()       { return current->shapeCache; }
Input& input()                 { return current->input; }
Director& director()           { return current->director; }
// clang-format on

} // namespace engine
