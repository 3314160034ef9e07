/*
 * Opens four stand-alone rooms straight from their scene factories and checks what is broken, what
 * hints at it, what a tap opens and how the mended room celebrates. Progress lives in the global
 * game state and outlasts the scenes, so the fixture leaves a room, changes a task's progress and
 * visits again to see the effect. Hints, smoke and bursts are compared through starsOf, which
 * lists the live effects by rounded position. The last test uses a bare HubScene in place of a
 * real room, so that its touch locks can be checked by counting taps.
 */
#include "Classes/rooms/common/PhotoSnapshot.h"
#include "Classes/screens/hubs/View8.h"
#include "Classes/screens/hubs/phase13_main.h"
#include "Classes/screens/hubs/phase_17.h"
#include "Classes/screens/hubs/phase_23.h"
#include "engine/actions/Actions.h"
#include "tests/screens/hubs/HubVisit.h"

namespace wobbly {
namespace {

using testing::UnorderedElementsAre;

constexpr std::string_view goldStar = "Glodstar.plist";
constexpr std::string_view burst = "Z_starsHit.plist";
constexpr std::string_view shower = "StarParticle.plist";
constexpr std::string_view smoke = "Vurri_smoke.plist";
constexpr std::string_view cover = "Loading_bg-ipad.png";

/// No screen leads to these rooms and no task returns to them, so a test hands them their tasks' progress.
class Hubs : public testing::Test {
protected:
    void leave() {
        director().popToRootScene();
        // One frame runs so that the return to the root scene has been carried out before the
        // caller goes on.
        play.frame();
    }

    /// The task comes back finished, to a burst at this place.
    void returnFrom(Task task, SceneFactory hub, Vec2 burstAt) {
        leave();
        // Set after the old room is gone and before the new one opens, so that the new visit is
        // the one that finds the task finished.
        game.progress(task) = Progress::finished;
        visit(play, hub);
        EXPECT_THAT(starsOf(burst), ElementsAre(burstAt));
        // At least celebrated, because the task that completes a room may already have moved on to
        // roomCelebrated.
        EXPECT_GE(game.progress(task), Progress::celebrated);
    }

    /// After the room's shower, a new visit is a quiet one.
    void expectOneShower(SceneFactory hub, std::string_view shot) {
        EXPECT_TRUE(play.sparkling(shower));
        play.shot(std::string(shot) + "-shower");
        // The progress is left as it is, so anything that still celebrates here would be a repeat.
        visit(play, hub);
        for (std::string_view file : {goldStar, burst, shower, smoke})
            EXPECT_FALSE(play.sparkling(file)) << file;
        // visit() drains the sounds before it opens the room, so this silence covers the whole new
        // visit.
        EXPECT_THAT(play.heard(), IsEmpty());
        play.shot(std::string(shot) + "-mended");
    }

    Player play;
};

TEST_F(Hubs, TheBathroomDripsDropsItsDoorAndHintsByTurns) {
    visit(play, View8::scene);
    EXPECT_THAT(play.find("View8_object-02.png"), IsAt(222, 580));
    EXPECT_THAT(starsOf(goldStar), IsEmpty());
    play.wait(4.8);
    EXPECT_THAT(play.find("View8_object-02.png"), IsAt(135, 250));
    EXPECT_TRUE(play.sees("View8_shawer-particle.png"));
    EXPECT_THAT(starsOf(goldStar), ElementsAre(Vec2{409, 422}));
    play.shot("bath-room-broken");
    // The hints take turns every three seconds. Counting the 0.7 seconds inside visit(), the first
    // is up at 5.5 seconds, the other at 8.5 and the first again at 11.5.
    play.wait(3);
    EXPECT_THAT(starsOf(goldStar), ElementsAre(Vec2{512, 384}));
    play.wait(3);
    EXPECT_THAT(starsOf(goldStar), ElementsAre(Vec2{409, 422}));
}

TEST_F(Hubs, AFingerInTheBathroomCarriesTheTubAndOpensNothing) {
    visit(play, View8::scene);
    play.tapOn("View8_shawer.png");
    play.tapOn("View8_object-01.png");
    EXPECT_THAT(play.find("View8_bath-tub.png"), IsAt(665, 225));

    const auto family = shownNodes<Characters>();
    ASSERT_EQ(family.size(), 3);
    // The resting place is captured when the lambda is made, before the finger goes down, so later
    // calls measure how far the eye has moved from it.
    const auto eyesOffRest = [&, rest = family[0]->part(BodyPart::leftEyeBall).position()] {
        return (family[0]->part(BodyPart::leftEyeBall).position() - rest).length();
    };
    play.down({600, 200});
    play.slideTo({500, 300});
    EXPECT_GT(eyesOffRest(), 0.3) << "the family watches the finger";
    play.up();
    // The tub was picked up at (600, 200), off its centre at (665, 225), but ends centred on the
    // finger. Had it kept the offset of 65 and 25, it would stand at (565, 325).
    EXPECT_THAT(play.find("View8_bath-tub.png"), IsAt(500, 300));
    play.wait(3);
    EXPECT_LT(eyesOffRest(), 0.01);
    EXPECT_EQ(play.scene(), "View8");
    EXPECT_FALSE(play.sees(cover));
}

TEST_F(Hubs, TheBathroomCelebratesAndShowsThePaintedDoor) {
    returnFrom(Task::bath, View8::scene, {409, 422});
    EXPECT_FALSE(play.sparkling(shower));
    play.wait(1);
    EXPECT_FALSE(play.sees("View8_shawer-particle.png"));

    constexpr Color paint{240, 120, 160};
    leave();
    // The photo is saved before the visit that finds the door finished, since that visit has to
    // show it.
    doorPhoto.photoSave({make<ColorLayer>(paint).get()});
    returnFrom(Task::door, View8::scene, {101, 407});
    EXPECT_THAT(play.heard(), ElementsAre("Partical.mp3"));
    EXPECT_PRED3(similar, play.pixel({100, 600}), paint, 12);
    EXPECT_EQ(game.View11_Done, Progress::roomCelebrated);
    EXPECT_EQ(game.View12_Done, Progress::roomCelebrated);

    expectOneShower(View8::scene, "bath-room");
    EXPECT_PRED3(similar, play.pixel({100, 600}), paint, 12);
}

TEST_F(Hubs, TheLampRoomCelebratesAndStaysMended) {
    visit(play, phase13_main::scene);
    // The order in which the scene's nodes are walked does not matter here, so the points may come
    // in any order.
    EXPECT_THAT(starsOf(goldStar), UnorderedElementsAre(Vec2{223, 311}, Vec2{935, 306}));
    EXPECT_THAT(starsOf(smoke), ElementsAre(Vec2{629, 638}));
    EXPECT_TRUE(play.sees("phase13_bg-abnormal.png"));
    EXPECT_THAT(play.find("phase13_lamp02.png"), IsAt(288, 295));
    EXPECT_THAT(play.find("phase13_break-obj02.png"), IsAt(970, 271));
    play.wait(2);
    play.shot("lamp-room-broken");

    game.bulb_check = 4;
    returnFrom(Task::lamp, phase13_main::scene, {223, 311});
    EXPECT_THAT(play.heard(), ElementsAre("Partical.mp3"));
    EXPECT_THAT(play.find("phase13_lamp04.png"), IsAt(183, 392));
    // The mended lamp has lost its hint, while the pot keeps its own until its turn.
    EXPECT_THAT(starsOf(goldStar), ElementsAre(Vec2{935, 306}));
    returnFrom(Task::pot, phase13_main::scene, {935, 306});
    EXPECT_TRUE(play.sees("phase13_object-final.png"));
    // Two of the three tasks are done, which must not be enough for the shower.
    EXPECT_FALSE(play.sparkling(shower));
    returnFrom(Task::brickWall, phase13_main::scene, {629, 638});
    EXPECT_EQ(game.pahse16_complated, Progress::roomCelebrated);
    play.tap({200, 300});
    EXPECT_FALSE(play.sees(cover)) << "the visit with the shower takes no touches";

    expectOneShower(phase13_main::scene, "lamp-room");
    for (const char* whole : {"phase13_lamp04.png", "phase13_object-final.png", "phase13_bg-normal.png"})
        EXPECT_TRUE(play.sees(whole)) << whole;
    EXPECT_FALSE(play.sees("phase13_break-obj02.png"));
}

TEST_F(Hubs, TheAquariumRoomCelebratesAndStaysMended) {
    // A family other than the expected one is chosen first, to show that opening this room changes
    // it to the hippos.
    game.Character_Selected = Family::bear;
    visit(play, phase_17::scene);
    EXPECT_EQ(game.Character_Selected, Family::hippo);
    EXPECT_THAT(starsOf(goldStar), UnorderedElementsAre(Vec2{150, 311}, Vec2{320, 624}));
    EXPECT_THAT(starsOf(smoke), ElementsAre(Vec2{704, 159}));
    EXPECT_TRUE(play.sees("view_17_Cement-on-floor.png"));
    EXPECT_THAT(play.find("view_17_frame.png"), IsAt(352, 568));
    EXPECT_FALSE(play.sees("view_17_obj11.png"));
    play.wait(2);
    play.shot("aquarium-room-broken");

    returnFrom(Task::aquarium, phase_17::scene, {150, 311});
    EXPECT_THAT(play.heard(), ElementsAre("Partical.mp3"));
    EXPECT_GT(play.find("view_17_obj11.png").x, 90);
    EXPECT_THAT(starsOf(goldStar), ElementsAre(Vec2{320, 624}));
    // The floor comes before the picture here, and still pahse21_complated is the field that marks
    // the whole room as celebrated below.
    returnFrom(Task::floor, phase_17::scene, {704, 159});
    EXPECT_FALSE(play.sparkling(shower));
    returnFrom(Task::picture, phase_17::scene, {320, 624});
    EXPECT_EQ(game.pahse21_complated, Progress::roomCelebrated);

    expectOneShower(phase_17::scene, "aquarium-room");
    EXPECT_FALSE(play.sees("view_17_Cement-on-floor.png"));
    EXPECT_THAT(play.find("view_17_frame.png"), IsAt(311, 598));
    EXPECT_EQ(play.onScreen("view_17_obj11.png").size(), 1);
}

TEST_F(Hubs, TheWorkshopCelebratesAndStaysMended) {
    visit(play, phase_23::scene);
    EXPECT_THAT(starsOf(goldStar), UnorderedElementsAre(Vec2{760, 250}, Vec2{220, 306}));
    play.wait(3.5);
    play.shot("workshop-broken");

    // The burst is expected at x 187, not at 220 where the tool kit's hint stood.
    returnFrom(Task::toolKit, phase_23::scene, {187, 306});
    EXPECT_THAT(play.heard(), ElementsAre("Partical.mp3"));
    EXPECT_THAT(starsOf(goldStar), ElementsAre(Vec2{760, 250}));
    EXPECT_FALSE(play.sparkling(shower));
    returnFrom(Task::machines, phase_23::scene, {760, 250});
    EXPECT_EQ(game.pahse25_complated, Progress::roomCelebrated);

    expectOneShower(phase_23::scene, "workshop");
}

TEST_F(Hubs, TheWorkshopsFurnitureAnswersOneTapAtATime) {
    // Opened directly, because visit() would wait 0.7 seconds and miss the half second in which
    // touches are refused.
    play.open(phase_23::scene);
    play.tap({260, 290});
    EXPECT_FALSE(play.sees(cover)) << "the first half second takes no touches";
    play.wait(0.5);

    const std::pair<std::string_view, GridPoint> taps[] = {
        {"view_23_bg_door.png", {199, 480}},  {"view_23_bg_photo_frame1.png", {87, 650}},
        {"view_23_bg_stair.png", {821, 460}}, {"view_23_bg_fan.png", {943, 440}},
        {"view_23_bg_obj3.png", {630, 583}},
    };
    for (const auto& [picture, point] : taps) {
        SCOPED_TRACE(picture);
        const Rect atRest = play.where(picture).at(0);
        const auto offRest = [&, shown = picture] {
            const Rect box = play.where(shown).at(0);
            // Adds the shift of the centre to the change in width, so the measure notices a
            // picture that moves as well as one that turns or grows.
            return (box.centre() - atRest.centre()).length() + std::abs(box.width() - atRest.width());
        };
        play.tap(point);
        play.wait(0.3);
        EXPECT_GT(offRest(), 2);
        // The same point opens the tool kit in a room at rest, so no cover here means that the
        // moving furniture holds back other taps.
        play.tap({260, 290});
        EXPECT_FALSE(play.sees(cover));
        play.wait(1);
        EXPECT_LT(offRest(), 0.1);
    }
}

TEST_F(Hubs, EveryFamilyIsThereAndNobodyIsTiny) {
    // The aquarium room is not in this list, since it replaces the chosen family, as the test
    // above shows.
    for (const auto& [name, hub] : {std::pair{"bathroom", &View8::scene}, {"lamp-room", &phase13_main::scene}}) {
        for (int kind = 1; kind <= 4; ++kind) {
            // The cast relies on the four families being numbered from 1 to 4.
            game.Character_Selected = static_cast<Family>(kind);
            visit(play, hub);
            const auto family = shownNodes<Characters>();
            EXPECT_EQ(family.size(), 3);
            for (const Characters* member : family)
                EXPECT_GT(member->scale().x, 0.69) << name << kind;
            play.shot(fmt::format("{}-family{}", name, kind));
        }
    }
}

// One area of a room: the task whose progress is preset, the point to tap and the scene that must
// open. The machines have four entries in the table because four separate places lead to them.
struct Way {
    SceneFactory hub;
    Task task;
    GridPoint tap;
    std::string_view scene;
};

const Way ways[] = {
    {phase13_main::scene, Task::lamp, {280, 300}, "phase14"},
    {phase13_main::scene, Task::pot, {945, 320}, "phase16"},
    {phase13_main::scene, Task::brickWall, {630, 630}, "phase15"},
    {phase_17::scene, Task::aquarium, {200, 264}, "phase_20_main"},
    {phase_17::scene, Task::picture, {330, 585}, "phase_18"},
    {phase_17::scene, Task::floor, {700, 143}, "phase_21_main"},
    {phase_23::scene, Task::toolKit, {260, 290}, "phase_24"},
    {phase_23::scene, Task::machines, {970, 280}, "phase_25"},
    {phase_23::scene, Task::machines, {680, 280}, "phase_25"},
    {phase_23::scene, Task::machines, {860, 150}, "phase_25"},
    {phase_23::scene, Task::machines, {465, 270}, "phase_25"},
};

TEST_F(Hubs, EachAreaOpensItsTaskBehindTheCoverMendedOrNot) {
    // Once mended, the lamp room shows the shade picked by this number, so one is chosen before
    // the second round needs it.
    game.bulb_check = 1;
    for (Progress progress : {Progress::toDo, Progress::roomCelebrated}) {
        for (const Way& way : ways) {
            SCOPED_TRACE(way.scene);
            leave();
            game.progress(way.task) = progress;
            visit(play, way.hub);
            const std::string hub = play.scene();
            // A point outside the areas in the table, to show that the cover comes from the next
            // tap and not from any touch.
            play.tap({512, 30});
            EXPECT_FALSE(play.sees(cover));
            play.tap(way.tap);
            // The cover is still up and the room still current 1.9 seconds after the tap. By 1.9 +
            // 0.7 = 2.6 seconds the task's scene has taken over.
            play.wait(1.9);
            EXPECT_TRUE(play.sees(cover));
            EXPECT_EQ(play.scene(), hub);
            play.wait(0.7);
            EXPECT_EQ(play.scene(), way.scene);
            EXPECT_EQ(game.guard(way.task), 0);
        }
    }
}

TEST_F(Hubs, ASecondTapUnderTheCoverChangesTheTask) {
    visit(play, phase13_main::scene);
    play.tap({280, 300});
    play.wait(1.5);
    // The lamp was chosen first, and this tap on the wall comes 1.5 seconds later under the cover.
    // The wall's scene is there 1.1 seconds after that, sooner than the 1.9 seconds a fresh tap
    // would still spend covered, so the second tap changes the goal without starting the wait
    // again.
    play.tap({630, 630});
    play.wait(1.1);
    EXPECT_EQ(play.scene(), "phase15");
}

TEST_F(Hubs, TheBackKeyLeavesEachRoomAsItsHomeButtonDoes) {
    constexpr GridPoint knob{950, 704};
    // Almost the same place as the knob. The wait of 0.6 seconds between the taps lets the first
    // one take effect, so that the second finds the home button there.
    constexpr GridPoint homeButton{950, 700};
    visit(play, View8::scene);
    play.tap(knob);
    play.wait(0.6);
    play.heard();
    play.tap(homeButton);
    ASSERT_EQ(play.scene(), "MainScreen") << "the home button, by touch";
    // Kept as the pattern that the back key has to match in every room below.
    const std::vector<std::string> homeSounds = play.heard();
    EXPECT_THAT(homeSounds, Contains("Other Button.mp3"));

    for (SceneFactory hub : {&View8::scene, &phase13_main::scene, &phase_17::scene, &phase_23::scene}) {
        visit(play, hub);
        const std::string name = play.scene();
        play.back();
        EXPECT_EQ(play.scene(), "MainScreen") << name;
        // The sounds were last drained before the room opened, so the opening itself must not add
        // one either.
        EXPECT_EQ(play.heard(), homeSounds) << name;
    }
}

TEST_F(Hubs, TheBackKeyLeavesNoRoomFromUnderAPopupOrTheCover) {
    visit(play, phase_17::scene);
    play.tap({950, 704});
    play.wait(0.6);
    play.tap({950, 364});
    ASSERT_TRUE(game.multi_lang_open);
    play.back();
    EXPECT_FALSE(game.multi_lang_open);
    EXPECT_EQ(play.scene(), "phase_17") << "the popup closes, and only it";

    play.tap({200, 264});
    play.wait(1);
    // Pressed one second after the tap, while the cover is up. The task still opens within the
    // usual 1 + 1.6 = 2.6 seconds.
    play.back();
    play.wait(1.6);
    EXPECT_EQ(play.scene(), "phase_20_main") << "the aquarium opens as chosen";
}

/// A bare room that counts the taps it gets.
class TapCounter final : public HubScene, public SceneMaker<TapCounter> {
public:
    TapCounter() : HubScene(Room::workshop) {}

    using HubScene::endTouches;
    int taps = 0;

private:
    void buildRoom() override {}
    void touchBegan(Vec2) override { ++taps; }
};

TEST(HubLocks, ARoomTakesNoTapWhileAnyLockHolds) {
    Player play;
    play.open(&TapCounter::scene);
    // A cast to a reference throws if the layer is of another type, so the test cannot go on with
    // a null room.
    auto& room = dynamic_cast<TapCounter&>(director().runningScene()->layer());
    constexpr GridPoint middle{500, 400};
    const auto tapsAfterATap = [&] {
        play.tap(middle);
        // The running total and not the difference, so a refused tap shows as an unchanged number.
        return room.taps;
    };
    ASSERT_EQ(tapsAfterATap(), 1);

    room.run(room.lockedFor(delay(0.5)));
    EXPECT_EQ(tapsAfterATap(), 1) << "for the length of an action";
    play.wait(0.5);
    // Two and not three: the tap refused during the action was dropped, not kept for later.
    EXPECT_EQ(tapsAfterATap(), 2);

    TouchLock held = room.holdTouches();
    // Two locks overlap. The timed one has run out after 0.2 seconds, but at 0.3 the held one must
    // still refuse the tap until it is released.
    room.lockTouches(0.2);
    play.wait(0.3);
    EXPECT_EQ(tapsAfterATap(), 2) << "held past a timed lock";
    held.release();
    EXPECT_EQ(tapsAfterATap(), 3);

    room.endTouches();
    // Longer than either timed lock above, and there is no lock object to release, so the room has
    // to stay closed.
    play.wait(1);
    EXPECT_EQ(tapsAfterATap(), 3) << "for good";
}

} // namespace
} // namespace wobbly
