#pragma once

#include "Classes/screens/house/Room.h"
#include "tests/support/Player.h"

/// The child's ways about the house, by touches. The test stops where one leads nowhere.
namespace wobbly {

/// Stores the keys that the shop would for all four rooms.
void buyAllRooms();
/// From start-up to the first frame of the house.
void pressPlay(Player& play);
/// From start-up, through Play, to the bedroom with its things broken.
void enterHouse(Player& play);
/// Swipes until the room is in the window, and waits for its intro to end.
void swipeTo(Player& play, Room room);
/// The middle of the task's broken object, once its room's intro is over.
GridPoint brokenObject(Task task);
/// From start-up or from the house, with all rooms bought, to the first frame of a task.
/// The sounds and host calls on the way are forgotten, but for the last tap's. `family` overrules Play's draw.
void reachTask(Player& play, Task task, std::optional<Family> family = {});

/// Makes the task's photo for the house impossible to save, and returns its path.
std::string blockPhoto(std::string_view fileName);
/// Checks that the blocked photo was reported as not saved, then leaves a blue one from an earlier visit in its place.
void expectPhotoUnsaved(const Player& play, const std::string& path);

} // namespace wobbly
