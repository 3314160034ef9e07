#include "tools/rehearse/SceneTable.h"

#include "Classes/frame/Grid.h"

// Screens: title
#include "Classes/screens/MainScreen.h"

// Screens: house
#include "Classes/screens/house/LevelScreen.h"

// Room 1

// Room 2

// Room 3

// Room 4

// Room 5

// Action mini-games

// Puzzle mini-games

// Stand-alone rooms

namespace rehearse {

std::span<const NamedScene> allScenes() {
    using namespace wobbly;
    static const std::vector<NamedScene> scenes{
        // Screens: title
        {"MainScreen", MainScreen::scene},

        // Screens: house
        {"LevelScreen", LevelScreen::scene},

        // Room 1

        // Room 2

        // Room 3

        // Room 4

        // Room 5

        // Action mini-games

        // Puzzle mini-games

        // Stand-alone rooms
    };
    return scenes;
}

} // namespace rehearse
