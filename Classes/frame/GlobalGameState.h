#pragma once

#include "Classes/frame/Grid.h"
#include "engine/core/Color.h"
#include "engine/scene/Layer.h"

#include <array>
#include <string_view>

namespace wobbly {

enum class Screen { none = 0, title = 1, house = 2, task = 3 };

/// The entries of `Level_no`.
enum class Task {
    chair = 1,
    cupboard,
    stairAndBed,
    bath,
    door,
    lamp,
    pot,
    brickWall,
    picture,
    aquarium,
    floor,
    toolKit,
    machines,
};

/// The entries of `MiniLevel_no`.
enum class MiniGame { slidingBlock = 1, colourPile, bicycle, balloons, numberSum, jellies };

enum class Progress { toDo = 0, finished = 1, celebrated = 2, roomCelebrated = 3 };

enum class Family { hippo = 1, cow = 2, bear = 3, elephant = 4 };

enum class Language {
    chinese = 0,
    french,
    german,
    spanish,
    russian,
    korean,
    japanese,
    dutch,
    arabic,
    hindi,
    english,
    /// Shown as English.
    unsupported,
};

enum class PictureStage { none = 0, tools = 1, closeUp = 2, frames = 3 };

/// What screens, popups and tasks hand to one another. None of it is saved.
struct GlobalGameState {
    Screen Running_view = Screen::none;
    /// 1 while that task, or that mini-game, is open.
    std::array<int, 25> Level_no{};
    std::array<int, 10> MiniLevel_no{};
    /// The next house screen tours its rooms.
    bool IsFirstRun = true;

    Progress View2_Done{};
    Progress View4_Done{};
    Progress View7_Done{};
    Progress View11_Done{};
    Progress View12_Done{};
    Progress pahse14_complated{};
    Progress pahse15_complated{};
    Progress pahse16_complated{};
    Progress pahse18_complated{};
    Progress pahse20_complated{};
    Progress pahse21_complated{};
    Progress pahse24_complated{};
    Progress pahse25_complated{};

    Family Character_Selected = Family::hippo;
    Language LanguageID = Language::english;
    bool sound_flag = true;
    /// The surface is exactly 854 pixels wide.
    bool xolo = false;

    /// Mirrors of the store.
    int totalGameCoin = 0;
    int RemainingMinigameToPlay = 0;

    /// The child's choices, which the house shows: the chair's paint, and frame and lamp shade 1 to 5.
    Color color = colors::red;
    int check_frame_main = 1;
    int bulb_check = 0;
    PictureStage check_scrow_main{};
    /// The close-up's screw has been turned.
    bool scrow_check = false;
    /// Painted pictures that could not be saved, so that an older file of the name is not shown for them.
    std::vector<std::string> unsavedPictures;

    bool isminilevel_open = false;
    bool multi_lang_open = false;
    bool isPopupMInigameOpen = false;
    bool isShopScreenOpen = false;
    bool isPopupOpen = false;
    /// Mini-games were reached for want of coins, so they have a target and pay for it.
    bool isComeFromToolsShopScreen = false;

    /// Popups, by who opened them: the title, the house, the not-enough-coins popup and the shop.
    Handle<Layer> minigame, multi;
    Handle<Layer> minigame1, lang1, Shopscreen2;
    Handle<Layer> mini;
    Handle<Layer> shoplevel;
    /// The masks of the chair, the door and the cupboards.
    Handle<Node> mask_sprite, mask_sprite1, mask_sprite2;

    /// What the bicycle run and the number-sum pile carry from board to board.
    int var_timer = 0;
    int var_score = 0;
    int var_levle_no = 0;
    int var_type = 0;
    int Current_Level_Score = 0;

    Progress& progress(Task task);
    int& guard(Task task) { return Level_no.at(static_cast<std::size_t>(task)); }
    int& guard(MiniGame miniGame) { return MiniLevel_no.at(static_cast<std::size_t>(miniGame)); }
};

extern GlobalGameState game;

/// Where a task's progress is kept, and the name by which scripts and tests know it.
struct ProgressFlag {
    Task task;
    Progress GlobalGameState::*flag;
    std::string_view name;
};
/// One for each task, in the order of `Task`.
inline constexpr std::array progressFlags{
    ProgressFlag{Task::chair, &GlobalGameState::View4_Done, "View4_Done"},
    ProgressFlag{Task::cupboard, &GlobalGameState::View7_Done, "View7_Done"},
    ProgressFlag{Task::stairAndBed, &GlobalGameState::View2_Done, "View2_Done"},
    ProgressFlag{Task::bath, &GlobalGameState::View11_Done, "View11_Done"},
    ProgressFlag{Task::door, &GlobalGameState::View12_Done, "View12_Done"},
    ProgressFlag{Task::lamp, &GlobalGameState::pahse14_complated, "pahse14_complated"},
    ProgressFlag{Task::pot, &GlobalGameState::pahse16_complated, "pahse16_complated"},
    ProgressFlag{Task::brickWall, &GlobalGameState::pahse15_complated, "pahse15_complated"},
    ProgressFlag{Task::picture, &GlobalGameState::pahse18_complated, "pahse18_complated"},
    ProgressFlag{Task::aquarium, &GlobalGameState::pahse20_complated, "pahse20_complated"},
    ProgressFlag{Task::floor, &GlobalGameState::pahse21_complated, "pahse21_complated"},
    ProgressFlag{Task::toolKit, &GlobalGameState::pahse24_complated, "pahse24_complated"},
    ProgressFlag{Task::machines, &GlobalGameState::pahse25_complated, "pahse25_complated"},
};

/// The place of a task in tables that follow the order of `Task`.
constexpr std::size_t indexOf(Task task) {
    return static_cast<std::size_t>(task) - static_cast<std::size_t>(Task::chair);
}

/// Whether a table has a row for each task, in the order of `Task`, so that `indexOf` finds a task's row.
template <class Rows>
constexpr bool followsTaskOrder(const Rows& rows) {
    std::size_t index = 0;
    for (const auto& row : rows) {
        if (indexOf(row.task) != index++)
            return false;
    }
    return index == indexOf(Task::machines) + 1;
}

} // namespace wobbly
