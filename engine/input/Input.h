#pragma once

#include "engine/scene/Layer.h"

#include <map>

namespace engine {

/// Takes the host's touches and back key, and hands them to the running scene's layers as a frame begins.
///
/// Some tasks count moves, so every host gets the same rule: at most one move for each finger and frame,
/// and only once the finger has travelled a whole window point.
class Input {
public:
    /// Locations are window points.
    void touchDown(int finger, Vec2 location) { queue_.push_back({Kind::down, finger, location}); }
    void touchMove(int finger, Vec2 location);
    void touchUp(int finger, Vec2 location) { queue_.push_back({Kind::up, finger, location}); }
    void touchCancel(int finger) { queue_.push_back({Kind::cancel, finger}); }
    void pressBackKey() { queue_.push_back({Kind::backKey}); }
    void cancelAllTouches();

    /// The window point at a pixel of the surface, counted from its top left. A pointer that has left the surface
    /// stays at its edge, so that nothing is dragged out of reach.
    static Vec2 fromSurface(Vec2 pixel);

private:
    friend class Director;

    enum class Kind { down, move, up, cancel, backKey };
    struct Event {
        Kind kind;
        int finger = 0;
        Vec2 location;
    };
    struct Finger {
        Touch touch;
        std::vector<Handle<Layer>> claimants;
        bool swallowed = false;
    };
    using TouchHandler = void (Layer::*)(const Touch&);

    void deliver();
    /// A touch belongs to the scene in which it began.
    void forgetTouches();

    void begin(int id, Vec2 location);
    void move(int id, Vec2 location);
    void end(int id, std::optional<Vec2> location);
    static void sendBackKey();
    static void broadcast(TouchHandler handler, const Touch& touch);
    static bool listens(const Layer& layer);
    /// The running scene's layers, in the order in which they entered it.
    static std::vector<Layer*> layers();

    std::vector<Event> queue_;
    std::map<int, Finger> fingers_;
};

Input& input();

} // namespace engine
