// One short round from each starting place. WOBBLY_TODDLER="SEED MINUTES" plays long rounds instead, from that seed
// on, until the toddler has had so many simulated minutes in each. A failure names its seed: "SEED 0" replays it.

#include "tests/game/Toddler.h"

#include "Classes/frame/KOVRewards.h"
#include "Classes/frame/Popup.h"
#include "Classes/rooms/common/TaskSceneFrame.h"
#include "tests/game/Watchdog.h"
#include "tests/support/MiniGamePlay.h"
#include "tests/support/Routes.h"
#include "tests/support/WholeGame.h"
#include "tools/rehearse/SceneTable.h"

#include <gtest/gtest-spi.h>

#include <cstdio>

namespace wobbly {
namespace {

using Steps = std::function<void(Player&)>;

/// Where the toddler gets hold of the game.
struct Place {
    std::string name;
    /// From start-up.
    Steps reach;
    /// What an older child would do there. Chance alone never gets far, so the toddler takes over part of the way.
    Steps script = [](Player& play) { play.wait(10); };
    /// How long the script runs, roughly. A task's is measured.
    double seconds = 1;
    std::optional<Task> task;
    /// Pushed over the house, since no screen leads to it. Its home button leaves that house under the title
    /// screen, as nothing in the game does, so the toddler stops there.
    bool standsAlone = false;
};

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

void enterBoughtHouse(Player& play) {
    buyAllRooms();
    enterHouse(play);
}

void reachLanguages(Player& play) {
    enterHouse(play);
    play.tapOn("setting_multy.png");
}

void reachShopWithSavings(Player& play) {
    KOVRewards::EarnCoins(dice().below(1300));
    reachShop(play);
}

std::vector<Place> places() {
    std::vector<Place> all{
        {.name = "DailyReward", .reach = [](Player&) {}},
        {.name = "Title", .reach = reachTitleButtons},
        {.name = "HouseTour", .reach = pressPlay, .seconds = 3},
        {"BoughtHouse", enterBoughtHouse, [](Player& play) { swipeTo(play, Room::workshop); }, 7},
        {"Languages", reachLanguages},
        {"Shop", reachShopWithSavings},
        {"MenuOnTitle", [](Player& play) { reachMiniGameMenu(play, Route::titleMenu); }},
        {"MenuOnHouse", [](Player& play) { reachMiniGameMenu(play, Route::houseMenu); }},
        {"MenuOnShop", [](Player& play) { reachMiniGameMenu(play, Route::shop); }},
    };
    for (const MiniGame id : allMiniGames) {
        all.push_back({fmt::format("MiniGame{}", static_cast<int>(id)),
                       [id](Player& play) { reachMiniGame(play, id, Route::shop); },
                       [id](Player& play) { playMiniGame(play, id); }, 70});
    }
    for (const Task task : allTasks) {
        all.push_back({fmt::format("Task{}", static_cast<int>(task)), [task](Player& play) { reachTask(play, task); },
                       [task](Player& play) { playTask(play, task); }, 0, task});
    }
    for (const std::string name : {"View8", "phase13_main", "phase_17", "phase_23"}) {
        const SceneFactory hub = std::ranges::find(rehearse::allScenes(), name, &rehearse::NamedScene::name)->make;
        const auto reach = [hub](Player& play) {
            enterHouse(play);
            play.open(hub);
        };
        all.push_back({.name = name, .reach = reach, .standsAlone = true});
    }
    return all;
}

/// So that the same seed gives other hands in each place.
std::uint64_t seedFor(const Place& place, std::uint64_t seed) {
    for (const char letter : place.name)
        seed = seed * 131 + static_cast<std::uint64_t>(letter);
    return seed;
}

Options smallDevice(std::uint64_t seed) {
    return {.seed = seed, .fps = 30, .width = 240, .height = 160};
}

double lengthOfScript(const Place& place) {
    if (!place.task)
        return place.seconds;
    Player play(smallDevice(1));
    place.reach(play);
    const double start = play.host().secondsSimulated;
    place.script(play);
    return play.host().secondsSimulated - start;
}

TaskSceneFrame* runningTask() {
    return dynamic_cast<TaskSceneFrame*>(&director().runningScene()->layer());
}

/// One launch of the game, with the watchdog looking on after every frame.
class Round {
public:
    Round(const Place& place, std::uint64_t seed)
        : place_(place), play_(smallDevice(seed)), random_(~seed), toddler_(play_, seed * 3) {
        play_.afterEachFrame([this] { afterFrame(); });
    }

    /// Returns for how many seconds the toddler had the game to itself.
    double run(double scriptSeconds, int mostBouts) {
        place_.reach(play_);
        followScript(random_.below(static_cast<int>(scriptSeconds * play_.fps())));

        const auto enough = [this] { return place_.standsAlone && game.Running_view == Screen::title; };
        double seconds = 0;
        for (int bouts = random_.between(1, mostBouts); bouts > 0; --bouts) {
            toddler_.changeMood();
            seconds += toddler_.playFor(random_.between(5, 150) / 10.0, enough);
            if (random_.below(2) == 0)
                expectTaskToRecover();
        }
        expectBackKeyToLeadToTitle();
        if (!testing::Test::HasFailure())
            expectGameToPlay();
        EXPECT_EQ(fault_, "");
        return seconds;
    }

private:
    struct Interruption : std::exception {};

    void afterFrame() {
        if (fault_.empty()) {
            if (const std::string fault = findFault(play_); !fault.empty())
                fault_ = fmt::format("{}, in {} at {:.2f} s", fault, play_.scene(), play_.host().secondsSimulated);
        }
        if (!scriptFramesLeft_)
            return;
        if (--*scriptFramesLeft_ < 0)
            throw Interruption();
        if (*scriptFramesLeft_ < meddlingFrames_)
            toddler_.fidget();
    }

    /// In a task the toddler may join in before it takes over, so the script's own complaints mean nothing.
    void followScript(int frames) {
        scriptFramesLeft_ = frames;
        meddlingFrames_ = place_.task ? random_.below(3) * random_.below(150) : 0;
        toddler_.changeMood();
        testing::TestPartResultArray complaints;
        const testing::ScopedFakeTestPartResultReporter muted(&complaints);
        try {
            place_.script(play_);
        } catch (const std::exception&) {
            // Its time is up, or it looked for something that the toddler had taken away.
        }
        scriptFramesLeft_.reset();
        // The older child's finger stays where it was for a little longer.
        toddler_.playFor(random_.below(10) / 10.0);
        play_.up();
    }

    /// Left in peace, a task takes touches again, or ends.
    void expectTaskToRecover() {
        const auto listening = [] {
            return !runningTask() || std::ranges::any_of(shownNodes<TaskSceneFrame>(), &Layer::touchEnabled);
        };
        EXPECT_TRUE(play_.waitUntil(listening, 20)) << play_.scene() << " stays deaf";
    }

    void expectBackKeyToLeadToTitle() {
        const auto onTitle = [this] {
            return play_.scene() == "MainScreen" && !coveredByPopup(director().runningScene()->layer());
        };
        play_.frame();
        for (int presses = 0; presses < 8 && !onTitle(); ++presses) {
            play_.back();
            play_.wait(3.2);
            // A stand-alone room does nothing on the key; its drawer has the way out.
            if (play_.sees("setting_knob.png"))
                play_.tapOn(play_.sees("setting_home.png") ? "setting_home.png" : "setting_knob.png");
        }
        EXPECT_TRUE(onTitle()) << "the back key does not get out of " << play_.scene();
    }

    void expectGameToPlay() {
        const Task task = place_.task.value_or(Task::stairAndBed);
        ASSERT_NO_FATAL_FAILURE(reachTask(play_, task));
        playTask(play_, task);
        EXPECT_NE(game.progress(task), Progress::toDo);
    }

    const Place& place_;
    Player play_;
    Random random_;
    Toddler toddler_;
    std::string fault_;
    std::optional<int> scriptFramesLeft_;
    int meddlingFrames_ = 0;
};

class AToddler : public testing::TestWithParam<Place> {};
INSTANTIATE_TEST_SUITE_P(, AToddler, testing::ValuesIn(places()), testing::PrintToStringParamName());

TEST_P(AToddler, BreaksNothing) {
    unsigned long seed = 1;
    double minutes = 0;
    const char* setting = std::getenv("WOBBLY_TODDLER");
    if (setting) {
        ASSERT_EQ(std::sscanf(setting, "%lu %lf", &seed, &minutes), 2);
    }

    const double scriptSeconds = lengthOfScript(GetParam());
    double seconds = 0;
    do {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        seconds += Round(GetParam(), seedFor(GetParam(), seed++)).run(scriptSeconds, setting ? 12 : 2);
    } while (seconds < minutes * 60 && !HasFailure());
    RecordProperty("toddlerSeconds", static_cast<int>(seconds));
}

} // namespace
} // namespace wobbly
