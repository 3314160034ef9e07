/*
 * Turns SDL's mouse, finger and key events into the engine's input. Mouse and fingers meet in
 * touch() as a pointer identity with a place from 0 to 1, which is then scaled to the surface's
 * pixels. There each pressed pointer holds a slot, and the slot's index is the finger number the
 * engine sees.
 */
#include "desktop/Controls.h"

#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace desktop {

using namespace engine;

void Controls::handle(const SDL_Event& event, Size window) {
    const auto mouse = [&](Phase phase, const auto& at) {
        // SDL gives mouse places in window units but finger places from 0 to 1, so these are
        // divided: 400 in a window 800 wide becomes 0.5.
        touch(phase, {SDL_MOUSE_TOUCHID, 0}, {at.x / window.width, at.y / window.height});
    };
    const auto finger = [&](Phase phase) {
        // A touch pad reports its fingers too, but those steer the mouse.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            touch(phase, {event.tfinger.touchId, event.tfinger.fingerId}, {event.tfinger.x, event.tfinger.y});
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            mouse(event.button.state == SDL_PRESSED ? Phase::down : Phase::up, event.button);
        break;
    // Sent with or without a button held; touch() drops it when the mouse has no slot.
    case SDL_MOUSEMOTION: mouse(Phase::move, event.motion); break;
    case SDL_FINGERDOWN: finger(Phase::down); break;
    case SDL_FINGERMOTION: finger(Phase::move); break;
    case SDL_FINGERUP: finger(Phase::up); break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
            input().pressBackKey();
        break;
    }
}

// A number stays with its pointer until release and is then free again: with A on 0 and B on 1,
// lifting A and pressing C gives C 0 while B keeps 1. Moves and releases of a pointer that is not
// down are ignored.
void Controls::touch(Phase phase, Pointer pointer, Vec2 place) {
    auto slot = std::ranges::find(fingers_, std::optional(pointer));
    if (slot == fingers_.end() && phase != Phase::down)
        return;
    if (slot == fingers_.end())
        slot = std::ranges::find(fingers_, std::optional<Pointer>());
    // Grows the list only when no slot is free, and takes the iterator that emplace() returns, as
    // the old one may no longer be valid.
    if (slot == fingers_.end())
        slot = fingers_.emplace(slot);
    *slot = phase == Phase::up ? std::nullopt : std::optional(pointer);

    const Vec2 location = Input::fromSurface(place * renderer().surfacePixels().extent());
    const int finger = static_cast<int>(slot - fingers_.begin());
    switch (phase) {
    case Phase::down: input().touchDown(finger, location); break;
    case Phase::move: input().touchMove(finger, location); break;
    case Phase::up: input().touchUp(finger, location); break;
    }
}

} // namespace desktop
