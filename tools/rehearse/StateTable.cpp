/*
 * Lets scripts read and write fields of the global game state by name, each as an int. A lookup
 * builds the table afresh, but its entries refer to the fields themselves, so they work on live
 * values.
 */
#include "tools/rehearse/StateTable.h"

#include "Classes/frame/GlobalGameState.h"

#include <fmt/core.h>

#include <map>

namespace rehearse {
namespace {

using wobbly::game;

// Both closures keep a reference, so the variable must outlive them. Values pass through a cast: a
// bool set to 5 reads back as 1.
template <class T>
StateVariable access(T& variable) {
    return {[&variable] { return static_cast<int>(variable); },
            [&variable](int value) { variable = static_cast<T>(value); }};
}

// std::less<> lets the map be searched with a string_view, without making a string.
std::map<std::string, StateVariable, std::less<>> allVariables() {
    std::map<std::string, StateVariable, std::less<>> variables{
        {"Running_view", access(game.Running_view)},
        {"IsFirstRun", access(game.IsFirstRun)},
        {"Character_Selected", access(game.Character_Selected)},
        {"LanguageID", access(game.LanguageID)},
        {"sound_flag", access(game.sound_flag)},
        {"xolo", access(game.xolo)},
        {"totalGameCoin", access(game.totalGameCoin)},
        {"RemainingMinigameToPlay", access(game.RemainingMinigameToPlay)},
        {"check_frame_main", access(game.check_frame_main)},
        {"bulb_check", access(game.bulb_check)},
        {"check_scrow_main", access(game.check_scrow_main)},
        {"scrow_check", access(game.scrow_check)},
        {"isminilevel_open", access(game.isminilevel_open)},
        {"multi_lang_open", access(game.multi_lang_open)},
        {"isPopupMInigameOpen", access(game.isPopupMInigameOpen)},
        {"isShopScreenOpen", access(game.isShopScreenOpen)},
        {"isPopupOpen", access(game.isPopupOpen)},
        {"isComeFromToolsShopScreen", access(game.isComeFromToolsShopScreen)},
        {"var_timer", access(game.var_timer)},
        {"var_score", access(game.var_score)},
        {"var_levle_no", access(game.var_levle_no)},
        {"var_type", access(game.var_type)},
        {"Current_Level_Score", access(game.Current_Level_Score)},
    };
    // Array elements get one entry each, counted from 0, as in "Level_no[0]".
    const auto addEntries = [&](std::string_view name, auto& array) {
        for (std::size_t i = 0; i < array.size(); ++i)
            variables[fmt::format("{}[{}]", name, i)] = access(array[i]);
    };
    // emplace leaves an entry that already has this name as it is.
    for (const wobbly::ProgressFlag& progress : wobbly::progressFlags)
        variables.emplace(progress.name, access(game.*progress.flag));
    addEntries("Level_no", game.Level_no);
    addEntries("MiniLevel_no", game.MiniLevel_no);
    return variables;
}

} // namespace

std::optional<StateVariable> findStateVariable(std::string_view name) {
    const auto variables = allVariables();
    const auto found = variables.find(name);
    // The entry is copied out, since the map is gone when this returns.
    return found == variables.end() ? std::nullopt : std::optional(found->second);
}

} // namespace rehearse
