/*
 * Taps on the house and checks which task, shop, popup or screen opens. A chosen task shows up as
 * a non-zero slot in game.Level_no, which openTasks turns into a list, so one check covers both
 * the right task and the absence of others. Further tests cover taps that must do nothing, the
 * lock on each room that has to be bought, and the order in which the back key closes things.
 */
#include "Classes/screens/house/House.h"
#include "engine/core/Store.h"
#include "tests/support/Routes.h"

namespace wobbly {
namespace {

std::vector<Task> openTasks() {
    std::vector<Task> open;
    for (std::size_t slot = 0; slot < game.Level_no.size(); ++slot) {
        // The slot's index is cast to a Task, so the array has to be in the same order as the
        // enum.
        if (game.Level_no[slot] != 0)
            open.push_back(static_cast<Task>(slot));
    }
    return open;
}

TEST(House, EverySparklingObjectAndItsSparkleOpenItsOwnTask) {
    const struct {
        Task task;
        std::string_view scene;
        std::vector<GridPoint> alsoAt;
    } cases[] = {
        // The chair's back stands before the bed.
        {Task::chair, "View4", {{725, 255}}},
        {Task::cupboard, "phase_7"},
        {Task::stairAndBed, "View2"},
        {Task::bath, "View9"},
        {Task::door, "View12", {{121, 457}}},
        {Task::lamp, "phase14", {{223, 311}}},
        {Task::pot, "phase16", {{935, 306}}},
        {Task::brickWall, "phase15", {{655, 651}}},
        {Task::picture, "phase_18", {{320, 624}}},
        {Task::aquarium, "phase_20_main", {{150, 311}}},
        {Task::floor, "phase_21_main", {{677, 141}}},
        {Task::toolKit, "phase_24", {{220, 306}}},
        // The four heads, and the floor at a container's corner.
        {Task::machines, "phase_25", {{485, 368}, {720, 345}, {850, 300}, {930, 365}, {600, 60}}},
    };
    // Copied rather than bound by reference, because the table is const and the loop adds the
    // object's usual point to the extra ones.
    for (auto [task, scene, points] : cases) {
        points.push_back(brokenObject(task));
        for (GridPoint point : points) {
            SCOPED_TRACE(fmt::format("{} at {}, {}", scene, point.x, point.y));
            // A fresh Player for each point, since a successful tap leaves the house for the
            // task's scene.
            Player play({.fps = 30});
            buyAllRooms();
            enterHouse(play);
            swipeTo(play, roomOf(task));
            play.tap(point);
            EXPECT_THAT(openTasks(), ElementsAre(task));
            EXPECT_EQ(game.Running_view, Screen::task);
            EXPECT_THAT(play.heard(), Contains("Other Button.mp3"));
            EXPECT_EQ(play.scene(), scene);
        }
    }
}

TEST(House, ATapThatIsEarlyAstrayOrOnSomethingMendedOpensNothing) {
    Player play;
    buyAllRooms();
    enterHouse(play);
    // The finger lands on the bed but moves 12 units before it lifts, so this does not count as a
    // tap.
    play.drag({736, 346}, {748, 346});
    game.View2_Done = Progress::finished;
    play.tap({736, 400});
    EXPECT_THAT(openTasks(), IsEmpty());

    play.drag({620, 40}, {420, 40});
    play.wait(3.4);
    play.tap(brokenObject(Task::door));
    EXPECT_THAT(openTasks(), IsEmpty());

    // The door's box reaches over the bedroom's right edge.
    swipeTo(play, Room::bedroom);
    play.tap({1016, 460});
    EXPECT_THAT(openTasks(), IsEmpty());
}

TEST(House, TheChairOpensOnlyOnceItHasBroken) {
    Player play;
    // pressPlay is used instead of enterHouse so that the test measures the tour's time itself:
    // the chair must refuse at 2.45 seconds and answer a second later.
    pressPlay(play);
    play.wait(2.45);
    // Below the bed's box, as the tour brings the bedroom back.
    constexpr GridPoint seat{790, 155};
    play.tap(seat);
    EXPECT_THAT(openTasks(), IsEmpty());
    play.wait(1);
    play.tap(seat);
    EXPECT_THAT(openTasks(), ElementsAre(Task::chair));
}

TEST(House, ALockedRoomLeadsToTheShopUntilItsOwnToolsAreBought) {
    const struct {
        Task task;
        const char* key;
    } cases[] = {{Task::door, "ToolInApp1"},
                 {Task::pot, "ToolInApp2"},
                 {Task::floor, "ToolInApp3"},
                 {Task::machines, "ToolInApp4"}};
    Player play;
    enterHouse(play);
    EXPECT_FALSE(play.sees("Lock.png"));
    for (const auto& [task, key] : cases) {
        SCOPED_TRACE(key);
        swipeTo(play, roomOf(task));
        play.shot(fmt::format("room{}-locked", static_cast<int>(roomOf(task)) + 1));
        // An empty spot in a locked room does not lead to the shop; the broken object and the lock
        // do.
        play.tap({60, 20});
        EXPECT_FALSE(game.isShopScreenOpen);
        // Both points are worked out before the first tap, while the room is still undisturbed by
        // the shop.
        for (GridPoint point : {brokenObject(task), play.find("Lock.png")}) {
            play.tap(point);
            EXPECT_TRUE(game.isShopScreenOpen);
            play.back();
            play.wait(0.6);
        }
        EXPECT_THAT(openTasks(), IsEmpty());
        EXPECT_EQ(game.Running_view, Screen::house);

        // The purchase has to show in the open house after a single frame. The next round again
        // expects a lock, so a key must not open the rooms that follow.
        store().setBool(key, true);
        play.frame();
        EXPECT_FALSE(play.sees("Lock.png"));
        EXPECT_FALSE(play.sees("black copy.png"));
    }
}

TEST(House, TheBackKeyWaitsForTheTourAndClosesAPopupBeforeItLeaves) {
    Player play;
    pressPlay(play);
    play.wait(2.3);
    // This press comes during the tour and must be ignored, or the taps below would not find the
    // house.
    play.back();
    play.wait(1);
    for (const auto& [button, open] :
         {std::pair{"setting_multy.png", &game.multi_lang_open}, {"setting_mini-games.png", &game.isminilevel_open}}) {
        play.tapOn(button);
        play.wait(0.6);
        // The table holds a pointer to the flag, so each check reads its present value.
        EXPECT_TRUE(*open);
        play.back();
        EXPECT_FALSE(*open);
        EXPECT_EQ(play.scene(), "LevelScreen");
    }
    play.back();
    EXPECT_EQ(play.scene(), "MainScreen");
}

TEST(House, TheHomeButtonLeavesForTheTitleAndTheNextVisitStartsAfresh) {
    Player play;
    enterHouse(play);
    // Left behind on purpose: the chair can be tapped on the second visit only if its progress has
    // been reset in between.
    game.View4_Done = Progress::finished;
    play.wait(1);
    play.tapOn("setting_home.png");
    ASSERT_EQ(play.scene(), "MainScreen");
    enterHouse(play);
    play.tapOn("View2_chair-02.png");
    EXPECT_THAT(openTasks(), ElementsAre(Task::chair));
}

} // namespace
} // namespace wobbly
