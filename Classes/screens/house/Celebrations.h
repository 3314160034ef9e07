#pragma once

#include "Classes/screens/house/House.h"

namespace wobbly {

/// Watches for tasks that come back finished: it mends their objects in a burst of stars, and showers a room once
/// all of it is whole.
class Celebrations final : public Node {
public:
    explicit Celebrations(House& house) : house_(house) {}

private:
    void init() override;

    /// The bedroom and the bathroom: one change a frame between them.
    void CheckLevel();
    /// The lamp room, the aquarium room and the workshop: every change at once.
    void set_particals_layer3();
    void set_particals_layer4();
    void set_particals_layer5();

    /// If the task has just been finished, a burst takes the place of its sparkle. Returns whether it had.
    bool celebrate(Task task);
    /// Showers the room, if that is due. Returns whether it was.
    bool celebrateRoom(Room room);
    void Hand_Moving();

    House& house_;
};

/// If the task has just been finished, its stars burst, and its progress says that they have. Returns whether it had.
bool burstIfFinished(Task task, Node& parent, int z);
/// True once, when every task of the room has had its burst: the room's shower counts as given.
bool claimRoomShower(Room room);

} // namespace wobbly
