/*
 * Looks over the state of the game and names the first fault it meets, or gives an empty string.
 * The balance, what the player reports as missing and the places of the nodes are looked at
 * whatever the scene. Where the running layer is the house or the title, a closer look follows at
 * looping sounds, guards, the named view and the popups, whose nesting is gathered first and then
 * held against the game's flags.
 */
#include "tests/game/Watchdog.h"

#include "Classes/frame/KOVRewards.h"
#include "Classes/frame/LanguageSelection.h"
#include "Classes/screens/MainScreen.h"
#include "Classes/screens/MiniGame_LevelScreen.h"
#include "Classes/screens/house/LevelScreen.h"
#include "Classes/screens/shop/ShopScreenTools.h"
#include "Classes/screens/shop/Shop_Level.h"

#include <algorithm>
#include <cmath>

namespace wobbly {
namespace {

/// The open popups, from the one on the screen to the topmost. Two side by side end the list with a null.
std::vector<const Popup*> openPopups(const Node& screen) {
    std::vector<const Popup*> found;
    for (const Ptr<Node>& child : screen.children()) {
        const auto* popup = dynamic_cast<const Popup*>(child.get());
        if (!popup || !popup->isOpen())
            continue;
        if (!found.empty())
            return {found.front(), nullptr};
        // A popup may hold further popups, so the search goes on inside it. Putting the popup
        // itself in front afterwards keeps a null from deeper down at the back, where the caller
        // looks for it.
        found = openPopups(*popup);
        found.insert(found.begin(), popup);
    }
    return found;
}

template <class T>
long countOf(const std::vector<const Popup*>& popups) {
    return std::ranges::count_if(popups, [](const Popup* popup) { return dynamic_cast<const T*>(popup) != nullptr; });
}

bool anySet(const auto& guards) {
    return std::ranges::any_of(guards, [](int guard) { return guard != 0; });
}

std::string findFaultOnFrontScreen(const Player& play, const Layer& screen, Screen which) {
    if (!play.looping().empty())
        return play.looping().front() + " is left looping";
    if (anySet(game.Level_no) || anySet(game.MiniLevel_no))
        return "a guard is left set";
    if (game.Running_view != which)
        return "Running_view names another screen";

    const std::vector<const Popup*> popups = openPopups(screen);
    if (!popups.empty() && !popups.back())
        return "two popups are open side by side";
    // Flags are compared with counts, so a second copy of a popup fails as well as one without its
    // flag. Two flags share MiniGame_LevelScreen and are added: one set and one such popup open is
    // 1 against 1.
    if (countOf<LanguageSelection>(popups) != game.multi_lang_open ||
        countOf<ShopScreenTools>(popups) != game.isShopScreenOpen || countOf<Shop_Level>(popups) != game.isPopupOpen ||
        countOf<MiniGame_LevelScreen>(popups) != game.isminilevel_open + game.isPopupMInigameOpen)
        return "the popups' flags differ from what is open";
    if (game.isComeFromToolsShopScreen && !game.isShopScreenOpen)
        return "the mini-games would pay without the shop";
    return {};
}

bool anyNodeLost() {
    bool lost = false;
    director().runningScene()->forEachNode([&](const Node& node) {
        // A NaN or an infinity in one of the four makes the sum non-finite, so one check does for
        // them together.
        lost |= !std::isfinite(node.position().x + node.position().y + node.rotation() + node.scale().x);
    });
    return lost;
}

} // namespace

std::string findFault(const Player& play) {
    if (KOVRewards::getCoins() < 0)
        return "the balance is negative";
    if (!play.missing().empty())
        return play.missing().front();
    if (anyNodeLost())
        return "a node's place is not a number";

    const Layer& layer = director().runningScene()->layer();
    if (dynamic_cast<const LevelScreen*>(&layer))
        return findFaultOnFrontScreen(play, layer, Screen::house);
    if (dynamic_cast<const MainScreen*>(&layer))
        return findFaultOnFrontScreen(play, layer, Screen::title);
    return {};
}

} // namespace wobbly
