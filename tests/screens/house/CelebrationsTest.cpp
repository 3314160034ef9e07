/*
 * Marks tasks as finished while the house is open and checks how it celebrates: a burst for each
 * task, then a shower for the room. The tests write Progress::finished into the global game state,
 * let frames run, and read back the progress the house has moved on to. Mending::finish walks one
 * room through this sequence, and the tests then check pictures, positions and pixels of the
 * mended room. Cupboard and door also need a saved photo, which paintEverything supplies in one
 * flat colour that is easy to find again.
 */
#include "Classes/rooms/common/PhotoSnapshot.h"
#include "Classes/screens/house/House.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "tests/screens/hubs/HubVisit.h"
#include "tests/support/HouseVisit.h"

#include <algorithm>

namespace wobbly {
namespace {

constexpr Color paint{40, 90, 230};

int sparklesInWindow() {
    int count = 0;
    director().runningScene()->forEachNode([&](Node& node) {
        // The cast gives null for nodes of other kinds, so the pointer has to be tested before it
        // is used. The position test leaves out sparkles in rooms that are beside the window.
        const auto* particles = dynamic_cast<ParticleSystem*>(&node);
        count += particles && particles->file() == "SelectionParticle.plist" && particles->particleCount() > 0 &&
                 Rect::of(window).contains(node.toWindow().origin);
    });
    return count;
}

/// As if the child had painted the whole window.
void paintEverything(const PhotoSnapshot& photo) {
    // The temporary layer lives until the end of the whole expression, so the raw pointer stays
    // valid during the call.
    photo.photoSave({make<ColorLayer>(paint).get()});
}

class Mending : public testing::Test {
protected:
    void SetUp() override {
        buyAllRooms();
        enterHouse(play);
    }

    /// Each task in turn comes back finished, loses its sparkle and gets its burst; the last brings the shower.
    void finish(Room room, const std::vector<Task>& tasks) {
        swipeTo(play, room);
        play.shot(fmt::format("room{}-broken", static_cast<int>(room) + 1));
        int sparkles = std::ssize(tasks);
        for (Task task : tasks) {
            // Compared first and lowered afterwards: with three tasks the passes expect 3, 2 and
            // 1. Below this line the variable holds the number of tasks still to come.
            EXPECT_EQ(sparklesInWindow(), sparkles--);
            EXPECT_FALSE(play.sparkling("StarParticle.plist"));
            play.heard();
            // The house is already running, so it has to notice the new value by itself while the
            // frames below pass.
            game.progress(task) = Progress::finished;
            if (task == Task::cupboard || task == Task::door)
                paintEverything(task == Task::door ? doorPhoto : cupboardPhoto);
            play.wait(0.4);
            EXPECT_TRUE(play.sparkling("Z_starsHit.plist"));
            play.shot(fmt::format("task{}-burst", static_cast<int>(task)));
            play.wait(1.2);
            // One sound goes with the burst. After the last task, when none is left, the shower
            // adds a second.
            EXPECT_EQ(std::ranges::count(play.heard(), "Partical.mp3"), sparkles > 0 ? 1 : 2);
        }
        EXPECT_TRUE(play.sparkling("StarParticle.plist"));
        play.shot(fmt::format("room{}-shower", static_cast<int>(room) + 1));
        play.wait(4);
        EXPECT_EQ(sparklesInWindow(), 0);
        EXPECT_THAT(play.heard(), IsEmpty());
        play.shot(fmt::format("room{}-mended", static_cast<int>(room) + 1));
    }

    Player play;
};

TEST_F(Mending, TheBedroomShowsTheChildsPaintOnChairsAndCupboardsOnly) {
    game.color = {60, 200, 90};
    // Taken before anything is mended, so that the wall can be compared for an exact match at the
    // end.
    const Color wall = play.pixel({100, 660});
    constexpr GridPoint fallenLadder{700, 39};
    constexpr Color orange{255, 154, 61};
    EXPECT_PRED3(similar, play.pixel(fallenLadder), orange, 50);
    finish(Room::bedroom, {Task::stairAndBed, Task::chair, Task::cupboard});
    EXPECT_THAT((std::array{game.View2_Done, game.View4_Done, game.View7_Done}),
                testing::Each(Progress::roomCelebrated));
    EXPECT_TRUE(play.sees("View1_comp-bed.png"));
    EXPECT_FALSE(play.sees("View2_chair-02.png"));
    EXPECT_EQ(play.onScreen("View1_chair-01-grey.png").size(), 2);

    const Image screen = play.screen();
    EXPECT_PRED3(similar, colorAt(screen, {751, 165}), game.color, 50);
    EXPECT_PRED3(similar, colorAt(screen, {300, 490}), paint, 40);
    // The saved photo is one colour all over. An unchanged wall here and no paint at the spot
    // checked last show that the house cuts the photo to the cupboard's shape.
    EXPECT_EQ(colorAt(screen, {100, 660}), wall);
    EXPECT_FALSE(similar(colorAt(screen, fallenLadder), orange, 50));
    EXPECT_FALSE(similar(colorAt(screen, {520, 575}), paint, 60));
}

TEST_F(Mending, TheBathroomStopsDrippingAndShowsTheChildsDoor) {
    swipeTo(play, Room::bathroom);
    EXPECT_TRUE(play.sees("View8_shawer-particle.png"));
    finish(Room::bathroom, {Task::bath, Task::door});
    EXPECT_THAT((std::array{game.View11_Done, game.View12_Done}), testing::Each(Progress::roomCelebrated));
    EXPECT_FALSE(play.sees("View8_shawer-particle.png"));
    EXPECT_FALSE(play.sees("View8_object-01.png"));

    const Image screen = play.screen();
    EXPECT_PRED3(similar, colorAt(screen, {172, 620}), paint, 40);
    // A point beside the door, which must stay free of the paint that fills the whole photo.
    EXPECT_FALSE(similar(colorAt(screen, {400, 660}), paint, 60));
}

TEST_F(Mending, TheLampRoomTakesTheChosenShade) {
    // The choice selects the picture by number: 4 leads to phase13_lamp04.png below.
    game.bulb_check = 4;
    finish(Room::lampRoom, {Task::lamp, Task::pot, Task::brickWall});
    // Just one field of this room moves on to roomCelebrated and the other two stay at celebrated,
    // whereas in the bedroom all three move on.
    EXPECT_THAT((std::array{game.pahse14_complated, game.pahse15_complated, game.pahse16_complated}),
                ElementsAre(Progress::celebrated, Progress::celebrated, Progress::roomCelebrated));
    EXPECT_NEAR(play.find("phase13_lamp04.png").y, 392, 0.1);
    EXPECT_TRUE(play.sees("phase13_object-final.png"));
    EXPECT_FALSE(play.sees("phase13_break-obj02.png"));
    EXPECT_TRUE(play.sees("phase13_bg-normal.png"));
}

TEST_F(Mending, TheAquariumRoomGetsItsFishAndTheChosenFrame) {
    game.check_frame_main = 3;
    finish(Room::aquariumRoom, {Task::aquarium, Task::picture, Task::floor});
    EXPECT_THAT((std::array{game.pahse18_complated, game.pahse20_complated, game.pahse21_complated}),
                ElementsAre(Progress::celebrated, Progress::celebrated, Progress::roomCelebrated));
    EXPECT_NEAR(play.find("view_18_frame-03.png").y, 605, 0.1);
    EXPECT_FALSE(play.sees("view_17_Cement-on-floor.png"));
    EXPECT_TRUE(play.waitUntil([&] { return play.find("view_17_obj11.png").x > 310; }));
    EXPECT_LT(play.find("view_17_obj14.png").x, 75);
}

TEST_F(Mending, TheWorkshopIsCelebrated) {
    // The tool kit comes last here, yet pahse25_complated is the field that carries the room's
    // celebration.
    finish(Room::workshop, {Task::machines, Task::toolKit});
    EXPECT_EQ(game.pahse24_complated, Progress::celebrated);
    EXPECT_EQ(game.pahse25_complated, Progress::roomCelebrated);
}

TEST_F(Mending, TheStarsBurstWhereTheBedroomAndTheBathroomAreMended) {
    const struct {
        Task task;
        Vec2 burstAt;
    } cases[] = {
        {Task::stairAndBed, {736, 346}}, {Task::chair, {751, 185}}, {Task::cupboard, {339, 388}},
        {Task::bath, {409, 422}},        {Task::door, {101, 407}},
    };
    paintEverything(cupboardPhoto);
    paintEverything(doorPhoto);
    for (const auto& [task, burstAt] : cases) {
        game.progress(task) = Progress::finished;
        play.wait(0.1);
        // Bursts from the cases before may still be alive, so the list has to contain this point
        // but may hold others.
        EXPECT_THAT(starsOf("Z_starsHit.plist"), Contains(burstAt)) << static_cast<int>(task);
    }
}

TEST_F(Mending, APaintingThatCannotBeLoadedLeavesBareWood) {
    play.expectMissing();
    // Plain text in place of a picture makes the loading fail, and this test saves no photo of its
    // own.
    ASSERT_TRUE(replaceFile(files().writablePath("Image_Save2.png"), "not a picture"));
    game.View7_Done = game.View12_Done = Progress::finished;
    play.wait(3);
    EXPECT_EQ(game.View7_Done, Progress::celebrated);
    EXPECT_EQ(game.View12_Done, Progress::celebrated);

    // Light and warm: red above 230, green above 190 and red more than 20 above blue. Pure white
    // fails the last condition, so a blank area does not pass for wood.
    const auto isWood = [](Color color) { return color.r > 230 && color.g > 190 && color.r > color.b + 20; };
    EXPECT_FALSE(play.sees("View1_cupboard03.png"));
    EXPECT_PRED1(isWood, play.pixel({300, 490}));
    play.shot("room1-unpainted");
    swipeTo(play, Room::bathroom);
    EXPECT_TRUE(play.sees("View12_door-part04.png"));
    EXPECT_PRED1(isWood, play.pixel({90, 620}));
    play.shot("room2-unpainted");
}

TEST_F(Mending, AnIntroDoesNotBreakWhatIsAlreadyMended) {
    game.bulb_check = 1;
    game.pahse14_complated = Progress::finished;
    swipeTo(play, Room::lampRoom);
    EXPECT_NEAR(play.find("phase13_lamp01.png").x, 183, 0.1);

    // The frame is still falling when its task comes back.
    play.drag({620, 40}, {420, 40});
    play.wait(1.3);
    game.pahse18_complated = Progress::finished;
    play.wait(2);
    // The frame hangs in its mended place, so the fall that was under way did not have the last
    // word.
    EXPECT_NEAR(play.find("view_18_frame-01.png").x, 311, 0.1);
}

} // namespace
} // namespace wobbly
