/*
 * Takes a simulated player from start-up into the house, on to a room and into a task, and stages
 * photos that cannot be saved. The steps build on each other: reachTask stores the room keys,
 * enters the house through pressPlay if need be, swipes to the task's room and taps its broken
 * object. Fixed waits between them let each screen settle.
 */
#include "tests/support/HouseVisit.h"

#include "Classes/screens/house/House.h"
#include "engine/core/Files.h"
#include "engine/core/Store.h"
#include "tests/support/Routes.h"

#include <filesystem>

namespace wobbly {

void buyAllRooms() {
    for (const char* key : {"ToolInApp1", "ToolInApp2", "ToolInApp3", "ToolInApp4"})
        store().setBool(key, true);
}

void pressPlay(Player& play) {
    reachTitleButtons(play);
    play.tapOn("Morsk_Mainscreen_play.png");
    ASSERT_TRUE(play.waitForScene("LevelScreen"));
}

void enterHouse(Player& play) {
    pressPlay(play);
    play.wait(3.3);
}

void swipeTo(Player& play, Room room) {
    constexpr PerRoom<std::string_view> landmarks{
        {"View1_tv.png", "View8_bath-tub.png", "phase13_table.png", "view_17_aquarium.png", "view_23_box.png"}};
    // Looks before each swipe, so a room already in view needs none. After as many swipes as there
    // are rooms it gives up, and the check below fails.
    for (std::size_t swipes = 0; swipes < allRooms.size() && !play.sees(landmarks[room]); ++swipes) {
        play.drag({620, 40}, {420, 40});
        play.wait(1.1);
    }
    ASSERT_TRUE(play.sees(landmarks[room]));
    play.wait(2.7);
}

GridPoint brokenObject(Task task) {
    switch (task) {
    case Task::chair: return {751, 185};
    case Task::cupboard: return {327, 433};
    case Task::stairAndBed: return {736, 346};
    case Task::bath: return {409, 422};
    case Task::door: return {171, 457};
    case Task::lamp: return {288, 295};
    case Task::pot: return {947, 319};
    case Task::brickWall: return {646, 635};
    case Task::picture: return {352, 568};
    case Task::aquarium: return {195, 264};
    case Task::floor: return {700, 143};
    case Task::toolKit: return {309, 286};
    case Task::machines: return {760, 250};
    }
    return {};
}

void reachTask(Player& play, Task task, std::optional<Family> family) {
    // Has to come before enterHouse, so that the house finds the keys when it is entered.
    buyAllRooms();
    if (play.scene() != "LevelScreen")
        enterHouse(play);
    swipeTo(play, roomOf(task));
    // Comes after Play, whose draw would otherwise replace the choice. Without a family the draw
    // stands.
    game.Character_Selected = family.value_or(game.Character_Selected);
    play.heard();
    play.host().calls.clear();
    play.tap(brokenObject(task));
    ASSERT_NE(play.scene(), "LevelScreen");
}

std::string blockPhoto(std::string_view fileName) {
    std::string path = files().writablePath(fileName);
    // A directory at the photo's own path keeps a file from being written there, and its content
    // keeps a plain remove from clearing it.
    std::filesystem::create_directories(path + "/in-the-way");
    return path;
}

void expectPhotoUnsaved(const Player& play, const std::string& path) {
    EXPECT_THAT(play.log(), Contains("cannot save " + path));
    EXPECT_THAT(play.log(), Not(Contains("Image Captured Successfully")));
    // The path is still a directory with content, which has to go before a file can take its name.
    std::filesystem::remove_all(path);
    ASSERT_TRUE(Image(480, 320, colors::blue).savePng(path));
}

} // namespace wobbly
