#pragma once

#include "Classes/frame/Grid.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"

namespace wobbly {

/// What moves of the workshop's belt: its slats, which are its children, and its rumble.
class ConveyorBelt final : public Node {
public:
    /// How long anything takes to ride along it.
    static constexpr double rideSeconds = 10.5;

    /// The slats that stand on it roll off, and new ones follow.
    void start(double firstSlatAfter);
    void stop();

private:
    void move_streap();

    LoopingSound rumble_{"ROLLING SOUND.mp3"};
};

} // namespace wobbly
