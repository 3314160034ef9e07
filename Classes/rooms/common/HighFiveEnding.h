#pragma once

#include "Classes/frame/Props.h"
#include "Classes/rooms/common/VoiceCue.h"

namespace wobbly {

/// The handyman who waits below the screen, and rises to offer a high five when a task is done.
class HighFiveEnding final : public Node {
public:
    struct Blinking {
        double first;
        double every;
    };
    static constexpr Blinking calmBlinking{2.5, 5};
    static constexpr Blinking livelyBlinking{5, 2.5};
    /// What the voice says as he rises.
    static constexpr Sentence invitation = "Give a hi fi i am so happy.mp3";

    /// Builds him in a scene.
    static HighFiveEnding* set_charcter(Node& scene, Blinking blinking = calmBlinking);

    void rise();
    bool offered() const { return offered_; }
    /// Takes the high five if it is offered and the point is on his hand. Returns whether it did.
    bool tap(Vec2 point);

private:
    void init() override;
    void eye_enimation();

    Sprite* hand_ = nullptr;
    Sprite* leftLid_ = nullptr;
    Sprite* rightLid_ = nullptr;
    bool offered_ = false;
};

} // namespace wobbly
