#include "engine/scene/Director.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Input.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <set>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

/// The pictures of the scene that went are freed, but the C library would keep their pages, and a second tour of the
/// game would end up with more memory than the first.
void giveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

/// Only the running scene is drawn, so what the scenes beneath it show need not stay on the GPU meanwhile. This
/// goes before the scene's first frame, so that the two scenes' pictures are never held at once.
void unloadHiddenPictures(Node& shown) {
    std::set<const Texture*> held;
    shown.forEachNode([&](const Node& node) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
            held.insert(sprite->texture().get());
    });
    renderer().flush();
    textures().unloadAllBut(held);
}

} // namespace

void Director::runWithScene(Ptr<Scene> scene) {
    stack_ = {scene};
    switchTo(std::move(scene));
}

void Director::pushScene(Ptr<Scene> scene) {
    if (!changePending())
        stack_.push_back(std::move(scene));
}

void Director::replaceScene(Ptr<Scene> scene, double fadeSeconds) {
    if (changePending() || stack_.empty())
        return;
    stack_.back() = std::move(scene);
    if (fadeSeconds > 0)
        fade_ = Fade{fadeSeconds};
}

void Director::popScene() {
    popTo(stack_.size() - 1);
}

void Director::popToRootScene() {
    popTo(1);
}

void Director::popTo(std::size_t depth) {
    if (changePending() || depth == 0)
        return;
    while (stack_.size() > depth) {
        releaseAfterFrame(std::move(stack_.back()));
        stack_.pop_back();
    }
}

void Director::step(double seconds) {
    textures().forgetUndrawn();
    if (!animating_ || !running_)
        return;
    seconds = std::clamp(seconds, 0.0, longestStep);

    input().deliver();
    advanceNodes(seconds);
    advanceFade(seconds);
    releaseRemoved();

    const bool fadingOut = fade_ && fade_->elapsed < fade_->duration / 2;
    if (changePending() && !fadingOut) {
        switchTo(stack_.back());
        textures().dropUnused();
        if (running_)
            unloadHiddenPictures(*running_);
        giveBackFreedMemory();
    }
}

void Director::advanceNodes(double seconds) {
    std::vector<Node*> busy;
    running_->forEachNode([&](Node& node) {
        if (node.updating_ || !node.actions_.idle() || !node.timers_.idle()) {
            node.timers_.beginFrame();
            busy.push_back(&node);
        }
    });

    const auto forEachAwake = [&](auto advance) {
        for (Node* node : busy) {
            if (node->running_ && !node->paused_)
                advance(*node);
        }
    };
    forEachAwake([&](Node& node) { node.actions_.step(seconds); });
    forEachAwake([&](Node& node) {
        if (node.updating_)
            node.update(static_cast<float>(seconds));
    });
    forEachAwake([&](Node& node) { node.timers_.step(seconds); });
}

void Director::advanceFade(double seconds) {
    if (fade_ && reached(fade_->elapsed += seconds, fade_->duration))
        fade_.reset();
}

void Director::switchTo(Ptr<Scene> scene) {
    input().forgetTouches();
    if (running_)
        running_->setRunning(false);
    running_ = std::move(scene);
    if (running_)
        running_->setRunning(true);
}

void Director::releaseRemoved() {
    // A dying node may remove others.
    while (!removed_.empty())
        std::exchange(removed_, {});
}

bool Director::draw() {
    renderer().clear(colors::black);
    if (running_)
        running_->visit();
    if (fade_) {
        const double darkness = 1 - std::abs(2 * fade_->elapsed / fade_->duration - 1);
        renderer().fill({}, Rect::of(renderer().windowSize()), {0, 0, 0, static_cast<std::uint8_t>(255 * darkness)});
    }
    return renderer().endFrame();
}

void Director::end() {
    switchTo(nullptr);
    stack_.clear();
    releaseRemoved();
}

} // namespace engine
