#pragma once

#include "Classes/screens/house/House.h"

namespace wobbly {

/// Watches for tasks that come back finished: it mends their objects in a burst of stars, and showers a room once
/// all of it is whole.
class Celebrations final : public Node {
public:
    explicit Celebrations(House& house) : house_(house) {}

private:
    void update(float seconds) override;
    void init() override { scheduleUpdate(); }

    /// The bedroom and the bathroom: one change a frame between them.
    void CheckLevel();
    /// Any other room: every change at once.
    void set_particals_layer(Room room);
    /// Returns whether there was anything to celebrate.
    bool celebrateNextTask(Room room);
    bool celebrateRoom(Room room);
    void Hand_Moving();

    House& house_;
};

/// Where the stars burst when the task comes back finished.
GridPoint burstPlace(Task task);
/// True once, when every task of the room has had its burst: the room's shower counts as given.
bool claimRoomShower(Room room);

} // namespace wobbly
