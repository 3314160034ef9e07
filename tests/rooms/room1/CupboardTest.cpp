/*
 * Plays the cupboard task from choosing a tube to the picture shown in the house, and tests what
 * happens when that picture can't be saved. Paint put on one door appears mirrored on the other,
 * and pressing next stores a capture that the house displays later. Two tests spoil the saving, by
 * a blocked path and by a tight limit on file size; the task must still finish after the one, and
 * the older file must survive the other.
 */
#include "tests/support/HouseVisit.h"
#include "tests/support/Room1Play.h"

#include "Classes/rooms/room1/phase_7.h"
#include "engine/core/Files.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace wobbly {
namespace {

using namespace room1;

constexpr std::string_view nextButton = "Seeting_main_next-level-button.png";
constexpr Color pink{235, 64, 254};
constexpr GridPoint leftDoor{330, 530}, rightDoor{694, 530}, wall{240, 530};

/// Where the house shows a point of the task's cupboards.
GridPoint inHouse(GridPoint point) {
    // Scales about the point 512, 384 and then shifts: the left door at 330, 530 is looked for at
    // about 220.7, 472.7.
    return {339 + 0.65 * (point.x - 512), 388 + 0.58 * (point.y - 384)};
}

/// While it lives, a write fails once its file has so many bytes.
class FileSizeLimit {
public:
    // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write returns an error instead, and the code under test can react to it.
    explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Only the soft limit is lowered. The hard one stays as it was, because an ordinary
        // process could not raise it again afterwards.
        const rlimit tight{bytes, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit() {
        // The limit goes up before the old handler returns, so no write can meet the low limit
        // with the signal active.
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit usual_{};
};

using CupboardTask = testing::TestWithParam<int>;

TEST_P(CupboardTask, IsPaintedMirroredAndShownInTheHouse) {
    Player play({.fps = GetParam()});
    reachTask(play, Task::cupboard);
    play.wait(1.1);
    EXPECT_THAT(play.heard(), Contains("O oh the cupbaords looks very plain.mp3"));
    // Drags with no tube chosen, so no sound and no next button may follow.
    play.drag(leftDoor, rightDoor);
    play.wait(0.6);
    EXPECT_THAT(play.heard(), IsEmpty()) << "no tube is open";
    EXPECT_FALSE(play.sees(nextButton));
    const Image bare = play.screen();
    play.shot("cupboard-1-plain");

    chooseTube(play, "green");
    play.drag({290, 320}, {500, 320});
    chooseTube(play, "pink");
    // The stroke passes over the wall at x 240 and the left door at 330, so one drag tests both
    // paint that shows and paint that is held back.
    play.drag({230, 530}, {440, 530});
    EXPECT_THAT(play.looping(), IsEmpty());
    EXPECT_TRUE(play.sees("view_7_pink001.png"));
    EXPECT_FALSE(play.sees("view_7_green001.png"));
    play.wait(1.5);
    EXPECT_THAT(play.heard(),
                ElementsAre("tube open.mp3", "colour chair.mp3", "tube open.mp3", "colour chair.mp3", testing::_))
        << "one compliment for both";
    const Image painted = play.screen();
    // The doors' panels shine a little.
    EXPECT_PRED3(similar, colorAt(painted, leftDoor), pink, 45);
    // The doors mirror each other about x 512: 512 - 330 and 694 - 512 are both 182. The right
    // door was not touched, and its paint comes from the mirroring.
    EXPECT_EQ(colorAt(painted, rightDoor), colorAt(painted, leftDoor));
    EXPECT_EQ(colorAt(painted, wall), colorAt(bare, wall));
    play.shot("cupboard-2-painted");

    pressNext(play);
    EXPECT_EQ(game.View7_Done, Progress::finished);
    EXPECT_THAT(play.log(), Contains("Image Captured Successfully"));
    EXPECT_FALSE(play.sees("view_7_panel.png"));
    play.wait(2);
    play.shot("cupboard-4-cheer");
    // Together with the 2 seconds above, the cheer lasts at least 6.5 seconds and ends within 0.4
    // more.
    EXPECT_FALSE(play.waitForScene("LevelScreen", 4.5));
    ASSERT_TRUE(play.waitForScene("LevelScreen", 0.4));

    play.wait(4);
    EXPECT_EQ(game.View7_Done, Progress::celebrated);
    // The points compared lie 41 and 57 units above and below the stroke's line at y 530, so a
    // shifted or wrongly scaled picture would miss the colours.
    const Image house = play.screen();
    // Just inside and outside the pink stroke's edges, on the door that the family leaves free.
    for (const int y : {587, 571, 489, 473})
        EXPECT_PRED3(similar, colorAt(house, inHouse({345, y})), colorAt(painted, {345, y}), 30) << y;
    EXPECT_FALSE(similar(colorAt(house, inHouse(wall)), pink, 60)) << "stray paint is hidden";
    play.shot("cupboard-5-house");
}

INSTANTIATE_TEST_SUITE_P(FrameRates, CupboardTask, frameRates());

TEST(Cupboards, TheEraserIsScrolledIntoViewAndTakesPaintOff) {
    Player play;
    play.open(&phase_7::scene);
    play.wait(1.1);
    const Color bare = play.pixel(rightDoor);
    chooseTube(play, "red");
    play.drag({300, 530}, {440, 530});
    EXPECT_NE(play.pixel(rightDoor), bare);

    EXPECT_FALSE(play.sees("view_7_panel_object1.png"));
    // Drags the panel itself, as the eraser's button has to come into view before it can be
    // tapped.
    play.drag({100, 660}, {100, 300});
    play.wait(0.6);
    play.heard();
    play.tap({80, play.find("view_7_panel_object1.png").y});
    // Rubs over x 330 on the left and is checked on the right door, so the eraser has to be
    // mirrored as well.
    play.drag({300, 530}, {360, 530});
    play.wait(1.6);
    EXPECT_EQ(play.pixel(rightDoor), bare);
    EXPECT_THAT(play.heard(), ElementsAre("tube open.mp3", "colour chair.mp3")) << "the tube's compliment is dropped";
    play.shot("cupboard-3-eraser");
}

TEST(Cupboards, AFailedSaveStillFinishesTheTaskAndShowsNoOlderPicture) {
    Player play;
    reachTask(play, Task::cupboard);
    const std::string path = blockPhoto("Image_Save1.png");
    play.wait(1.1);
    chooseTube(play, "pink");
    play.drag({300, 530}, {440, 530});
    pressNext(play);
    expectPhotoUnsaved(play, path);
    ASSERT_TRUE(play.waitForScene("LevelScreen"));
    play.wait(4);
    EXPECT_EQ(game.View7_Done, Progress::celebrated);
    EXPECT_FALSE(similar(play.pixel(inHouse(leftDoor)), colors::blue, 60));
}

TEST(Cupboards, ADiskThatFillsUpLeavesNoHalfWrittenPicture) {
    Player play;
    play.open(&phase_7::scene);
    const std::string path = files().writablePath("Image_Save1.png");
    // A complete picture is stored first, so that there is something a broken save could destroy.
    ASSERT_TRUE(Image(480, 320, colors::blue).savePng(path));
    const auto older = readFile(path);
    play.wait(1.1);
    chooseTube(play, "pink");
    play.drag({300, 530}, {440, 530});
    {
        // Holds for the whole process, so the block is kept to the one step that saves.
        const FileSizeLimit limit(200);
        pressNext(play);
    }
    EXPECT_THAT(play.log(), Contains("cannot save " + path));
    EXPECT_EQ(readFile(path), older);
    // The unfinished file beside the picture must be removed as well.
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

} // namespace
} // namespace wobbly
