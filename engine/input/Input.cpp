/*
 * Queues the host's events and turns them into calls on layers when deliver runs. A touch is first
 * offered by begin to the oneByOne_ layers, and those that claim it are kept with the finger; move
 * and end go to these claimants and, unless one swallowed the touch, by broadcast to the other
 * layers with touch enabled. An entry in fingers_ lasts from begin to end, and a move or end
 * without one is ignored.
 */
#include "engine/input/Input.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
// One point, less the rounding of a host's arithmetic.
constexpr float shortestMove = 0.999f;
} // namespace

Vec2 Input::fromSurface(Vec2 pixel) {
    const Vec2 density = renderer().pixelsPerPoint();
    const Size window = renderer().windowSize();
    // The surface counts y down and the window up. At a density of 2 and a window height of 320,
    // pixel 100, 40 becomes point 50, 300.
    return {std::clamp(pixel.x / density.x, 0.0f, window.width),
            std::clamp(window.height - pixel.y / density.y, 0.0f, window.height)};
}

void Input::touchMove(int finger, Vec2 location) {
    const auto last = std::find_if(queue_.rbegin(), queue_.rend(), [&](const Event& event) {
        // A back key event carries the default finger number 0, and would otherwise pass for an
        // event of that finger.
        return event.kind != Kind::backKey && event.finger == finger;
    });
    // Only a move that is still the finger's latest event is overwritten, so a move never slips
    // past an up or a down. Moves to 10, 14 and 19 within one frame become a single move to 19.
    if (last != queue_.rend() && last->kind == Kind::move)
        last->location = location;
    else
        queue_.push_back({Kind::move, finger, location});
}

void Input::cancelAllTouches() {
    // A touch whose down was still queued never reaches a layer; only fingers already begun need a
    // cancel, which waits for the next deliver.
    queue_.clear();
    for (const auto& [id, finger] : fingers_)
        touchCancel(id);
}

void Input::deliver() {
    // The queue is emptied first, so events that handlers add wait for the next call. Input is
    // checked before each event, as the one before may have stopped it; the rest are then dropped.
    for (const Event& event : std::exchange(queue_, {})) {
        if (!director().acceptsInput())
            return;
        switch (event.kind) {
        case Kind::down: begin(event.finger, event.location); break;
        case Kind::move: move(event.finger, event.location); break;
        case Kind::up: end(event.finger, event.location); break;
        case Kind::cancel: end(event.finger, std::nullopt); break;
        case Kind::backKey: sendBackKey(); break;
        }
    }
}

void Input::forgetTouches() {
    // With the fingers gone, their later moves and ups are ignored until a new down.
    for (const auto& [id, finger] : std::exchange(fingers_, {})) {
        for (const Handle<Layer>& claimant : finger.claimants) {
            if (claimant)
                claimant->ccTouchCancelled(finger.touch);
        }
    }
}

void Input::begin(int id, Vec2 location) {
    // A second down for a finger that never went up cancels the earlier touch first.
    end(id, std::nullopt);
    Finger& finger = fingers_[id] = {{id, location, location}};

    std::vector<Layer*> handlers = layers();
    std::erase_if(handlers, [](const Layer* layer) { return !layer->oneByOne_; });
    std::ranges::reverse(handlers);
    // The sort is stable, so layers of equal priority stay with the latest entered first. If A, B
    // and C enter in turn with priorities 0, -1 and 0, the order is B, C, A.
    std::ranges::stable_sort(handlers, {}, [](const Layer* layer) { return layer->oneByOne_->priority; });
    for (Layer* layer : handlers) {
        if (!listens(*layer) || !layer->ccTouchBegan(finger.touch))
            continue;
        finger.claimants.push_back(layer);
        if (layer->oneByOne_->swallows) {
            finger.swallowed = true;
            // Neither the remaining handlers nor the broadcast hear of a swallowed touch.
            return;
        }
    }
    broadcast(&Layer::ccTouchesBegan, finger.touch);
}

void Input::move(int id, Vec2 location) {
    const auto found = fingers_.find(id);
    // The distance is from the last delivered location, so a slow drag adds up: from 0, moves to
    // 0.4 and 0.8 are passed over, and 1.2 is delivered with 0 as the previous location.
    if (found == fingers_.end() || distance(found->second.touch.location, location) < shortestMove)
        return;
    Finger& finger = found->second;
    finger.touch.previous = std::exchange(finger.touch.location, location);

    for (const Handle<Layer>& claimant : finger.claimants) {
        if (claimant && listens(*claimant.get()))
            claimant->ccTouchMoved(finger.touch);
    }
    if (!finger.swallowed)
        broadcast(&Layer::ccTouchesMoved, finger.touch);
}

void Input::end(int id, std::optional<Vec2> location) {
    // The finger leaves the map before any handler runs, while the extracted node keeps it alive
    // until the return.
    const auto entry = fingers_.extract(id);
    if (!entry)
        return;
    Finger& finger = entry.mapped();
    finger.touch.previous = std::exchange(finger.touch.location, location.value_or(finger.touch.location));

    for (const Handle<Layer>& claimant : finger.claimants) {
        // No location means a cancel. A claimant that no longer listens is cancelled too, so that
        // it can still drop what it began.
        if (claimant && location && listens(*claimant.get()))
            claimant->ccTouchEnded(finger.touch);
        else if (claimant)
            claimant->ccTouchCancelled(finger.touch);
    }
    if (!finger.swallowed)
        broadcast(location ? &Layer::ccTouchesEnded : &Layer::ccTouchesCancelled, finger.touch);
}

void Input::sendBackKey() {
    std::vector<Layer*> listeners = layers();
    std::erase_if(listeners, [](const Layer* layer) { return !layer->backKeyEnabled_; });
    std::ranges::sort(listeners, {}, &Layer::birthOrder_);
    for (Layer* layer : listeners) {
        // Asked again for each layer, as an earlier one's handler may have stopped it or turned
        // its back key off.
        if (layer->running() && layer->backKeyEnabled_)
            layer->keyBackClicked();
    }
}

void Input::broadcast(TouchHandler handler, const Touch& touch) {
    std::vector<Layer*> listeners = layers();
    std::erase_if(listeners, [](const Layer* layer) { return layer->oneByOne_ || !layer->touchEnabled_; });
    std::ranges::reverse(listeners);
    for (Layer* layer : listeners) {
        if (listens(*layer))
            (layer->*handler)(touch);
    }
}

bool Input::listens(const Layer& layer) {
    return layer.running() && layer.touchEnabled_ && director().acceptsInput();
}

std::vector<Layer*> Input::layers() {
    std::vector<Layer*> found;
    director().runningScene()->forEachNode([&](Node& node) {
        if (auto* layer = dynamic_cast<Layer*>(&node))
            found.push_back(layer);
    });
    std::ranges::sort(found, {}, &Node::entryOrder_);
    return found;
}

} // namespace engine
