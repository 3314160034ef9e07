#pragma once

#include "tests/support/Player.h"

namespace wobbly {

/// In the order of the house, from the bedroom to the workshop.
inline constexpr std::array allTasks{
    Task::chair,     Task::cupboard, Task::stairAndBed, Task::bath,  Task::door,    Task::lamp,     Task::pot,
    Task::brickWall, Task::picture,  Task::aquarium,    Task::floor, Task::toolKit, Task::machines,
};
inline constexpr std::array allMiniGames{MiniGame::slidingBlock, MiniGame::colourPile, MiniGame::bicycle,
                                         MiniGame::balloons,     MiniGame::numberSum,  MiniGame::jellies};

/// From the task's first frame until the house is back.
void playTask(Player& play, Task task);

/// From the first frame of a first launch to the last star shower, by touches alone: claims the daily reward,
/// earns the coins in all six mini-games, buys the four rooms and mends the house.
void playWholeGame(Player& play);
/// Its last leg, from a house whose rooms are bought: the thirteen tasks and the five showers.
void mendWholeHouse(Player& play);

} // namespace wobbly
