/*
 * Checks the rehearse commands in two ways. The first group of tests hands single lines to
 * runCommand() with a Player inside this process, then compares the textual answer with what the
 * scene, game state, store or audio really shows. The second group starts the built program
 * through a shell and looks only at its exit status and standard output. Pad is the scene that
 * makes touches, back keys and frames countable.
 */
#include "tools/rehearse/Commands.h"

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Player.h"
#include "tools/rehearse/SceneTable.h"

#include <sys/wait.h>

namespace rehearse {
namespace {

using namespace wobbly;
using testing::MatchesRegex;
using testing::StartsWith;

/// Shows a red square of 100 x 60 grid units under each finger, and counts its frames and back keys.
struct Pad final : Layer, SceneMaker<Pad> {
    void init() override {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
        scheduleUpdate();
    }
    // The texture is a single red pixel stretched to 100 x 60, and its name is what `where` is
    // asked for. The sprite must be in `marks` before ccTouchesMoved() runs, because at() throws
    // for an unknown id.
    void ccTouchesBegan(const Touch& touch) override {
        const auto red = [] { return Image(1, 1, colors::red); };
        Sprite* mark = add(make<Sprite>(std::make_shared<Texture>("red mark.png", Size{100, 60}, red)));
        mark->setScale(gridScale);
        marks[touch.id] = mark;
        ccTouchesMoved(touch);
    }
    void ccTouchesMoved(const Touch& touch) override { marks.at(touch.id)->setPosition(touch.location); }
    void ccTouchesEnded(const Touch& touch) override { marks.at(touch.id)->removeFromParent(); }
    void keyBackClicked() override { ++backKeys; }
    void update(float) override { ++frames; }

    std::map<int, Sprite*> marks;
    int frames = 0;
    int backKeys = 0;
};

class Commands : public testing::Test {
protected:
    std::string run(std::string_view line) { return runCommand(play, line); }
    // The cast is unchecked; it holds because Pad's own scene has just been opened. The counters
    // start from zero here, so tests can compare them with exact frame numbers.
    Pad& openPad() {
        play.open(Pad::scene);
        return static_cast<Pad&>(director().runningScene()->layer());
    }

    // At 30 frames a second, "wait 2" comes to 60 frames. The width is also what the saved
    // screenshot must measure.
    Player play{{.fps = 30, .width = 300, .height = 200}};
};

TEST_F(Commands, TouchesLandOnTheGridAndTakeAFrameEach) {
    const Pad& pad = openPad();
    EXPECT_EQ(run("scene"), "Pad");
    for (const char* line : {"tap 5 5", "down 100 700", "down 0 0 3", "move 900.5 50 3", "back", "wait 2"})
        EXPECT_EQ(run(line), "ok") << line;
    // The 6 is two frames for the tap, down and up, and one for each of the other four commands;
    // the 60 is the wait.
    EXPECT_EQ(pad.frames, 6 + 60);
    EXPECT_EQ(pad.backKeys, 1);
    // Each mark is given as centre and size. The tap's mark is gone, since its finger was lifted
    // again, and finger 3 has moved from 0 0.
    EXPECT_EQ(run("where red mark.png"), "100.0 700.0 100.0 60.0;900.5 50.0 100.0 60.0");

    run("up");
    // Extra spaces and a trailing carriage return are ignored, but the space inside the name
    // counts.
    EXPECT_EQ(run(" where  red mark.png\r"), "900.5 50.0 100.0 60.0");
    run("up 3");
    EXPECT_EQ(run("where red mark.png"), "");
}

TEST_F(Commands, ShotSavesTheScreenUprightAndDrawTimesItsFrames) {
    const Pad& pad = openPad();
    run("down 100 700");
    const std::string path = play.host().writableDirectory() + "/a shot.png";
    ASSERT_EQ(run("shot " + path), "ok");
    const Image shot = Image::decodePng(readFile(path).value()).value();
    EXPECT_EQ(shot.width, 300);
    EXPECT_EQ(colorAt(shot, {100, 700}), colors::red);
    // 68 is 768 - 700, where the mark would show up if the image were saved upside down.
    EXPECT_EQ(colorAt(shot, {100, 68}), colors::black);

    EXPECT_THAT(run("draw 3"), MatchesRegex("[0-9.]+ [0-9.]+"));
    // One frame for "down" and three for "draw 3"; "shot" adds none.
    EXPECT_EQ(pad.frames, 4);
}

TEST_F(Commands, ReachTheStateTheStoreAndTheSounds) {
    run("set Level_no[3] 1");
    EXPECT_TRUE(game.Level_no[3]);
    EXPECT_EQ(run("get Level_no[3]"), "1");
    run("store someKey -4");
    EXPECT_EQ(run("load someKey"), "-4");

    // Asking empties the list, so this call drops whatever was played before and the next answer
    // holds just the two sounds below.
    run("heard");
    LoopingSound loop("Other Button.mp3");
    loop.start();
    playEffect("play button.mp3");
    EXPECT_EQ(run("heard"), "Other Button.mp3;play button.mp3");
    EXPECT_EQ(run("heard"), "");
    // The loop is still running, so it is listed here although "heard" has already reported it and
    // is empty.
    EXPECT_EQ(run("looping"), "Other Button.mp3");
}

TEST_F(Commands, ReachEveryTasksProgressUnderTheNameThatScriptsUse) {
    // The keys are part of the script language, so their spelling has to match exactly, odd as it
    // is.
    const std::pair<std::string_view, Task> names[] = {
        {"View4_Done", Task::chair},           {"View7_Done", Task::cupboard},
        {"View2_Done", Task::stairAndBed},     {"View11_Done", Task::bath},
        {"View12_Done", Task::door},           {"pahse14_complated", Task::lamp},
        {"pahse16_complated", Task::pot},      {"pahse15_complated", Task::brickWall},
        {"pahse18_complated", Task::picture},  {"pahse20_complated", Task::aquarium},
        {"pahse21_complated", Task::floor},    {"pahse24_complated", Task::toolKit},
        {"pahse25_complated", Task::machines},
    };
    for (const auto& [name, task] : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(run(fmt::format("set {} 2", name)), "ok");
        EXPECT_EQ(game.progress(task), Progress::celebrated);
        // A value other than the one just set shows that `get` reads the game's state rather than
        // repeating the last `set`.
        game.progress(task) = Progress::roomCelebrated;
        EXPECT_EQ(run(fmt::format("get {}", name)), "3");
    }
}

TEST_F(Commands, OpenShowsEverySceneUnderItsName) {
    for (const NamedScene& scene : allScenes()) {
        EXPECT_EQ(run(fmt::format("open {}", scene.name)), "ok");
        EXPECT_EQ(run("scene"), scene.name);
        // Returns to the root so that each scene is opened from the same starting point.
        director().popToRootScene();
        play.frame();
    }
}

TEST_F(Commands, ABadLineIsAnErrorAndRunsNoFrame) {
    const Pad& pad = openPad();
    // The lines cover unknown commands, too few or too many arguments, text and NaN in place of
    // numbers, values out of range, unknown names and a path that cannot be created.
    for (const char* line : {"dance", "tap 1", "tap 1 2 3", "tap x y", "wait -1", "wait nan", "up -1", "draw 0",
                             "open Nowhere", "get nothing", "set Level_no[99] 1", "store key", "shot /dev/null/a.png"})
        EXPECT_THAT(run(line), StartsWith("error: ")) << line;
    EXPECT_EQ(pad.frames, 0);
}

struct Outcome {
    int status;
    std::string answers;
};

// Runs the program in a fresh folder, with the script both on standard input and in a file called
// "script", so that a test can use either. The shell splits `arguments`, so a path in it needs its
// own quotes. Standard error goes to a separate file and stays out of `answers`.
Outcome rehearse(const std::string& arguments, std::string_view script) {
    const TemporaryDirectory folder;
    EXPECT_TRUE(replaceFile(folder.path() + "/script", script));
    const int status = std::system(
        fmt::format("cd '{}' && '{}' {} <script >answers 2>log", folder.path(), REHEARSE_PROGRAM, arguments).c_str());
    return {WEXITSTATUS(status), readFile(folder.path() + "/answers").value()};
}

TEST(RehearseProgram, AnswersEachLineKeepsItsDataFolderAndFailsAfterAnError) {
    const TemporaryDirectory data;
    const std::string options = fmt::format("--size 96x64 --date 2024-02-29 --data-dir '{}'", data.path());
    // This run reads the script by file name. The comment and the blank line get no answer, which
    // leaves one "ok" for the store.
    const Outcome good = rehearse(options + " script", "# A comment.\n\nstore someKey 7\n");
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.answers, "ok\n");

    // This run reads standard input. The 7 comes from the previous process by way of the shared
    // data folder, and it is still answered after the error on the first line.
    const Outcome bad = rehearse(options, "dance\nload someKey\n");
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.answers, "error: no command 'dance'\n7\n");
}

TEST(RehearseProgram, RefusesBadOptions) {
    // 2023 had no 29 February, unlike 2024 above. Status 2 sets a refused start apart from the 1
    // of a failed command, and the empty output shows that "scene" was not run.
    for (const char* arguments : {"--what", "--size 100", "--fps 0", "--date 2023-02-29", "--seed", "no-such-script"}) {
        const Outcome outcome = rehearse(arguments, "scene\n");
        EXPECT_EQ(outcome.status, 2) << arguments;
        EXPECT_EQ(outcome.answers, "");
    }
}

} // namespace
} // namespace rehearse
