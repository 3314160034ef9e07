/*
 * Ties the names that scripts use to the functions that make the game's scenes. "open View4" finds
 * the entry "View4" here, and the Rehearsal pushes the scene that its factory makes. A scene can
 * be opened by name only if it has a row in this table, which also needs the header of its class
 * above.
 */
#include "tools/rehearse/SceneTable.h"

#include "Classes/frame/Grid.h"

// Screens: title
#include "Classes/screens/MainScreen.h"

// Screens: house
#include "Classes/screens/house/LevelScreen.h"

// Room 1
#include "Classes/rooms/room1/View2.h"
#include "Classes/rooms/room1/View4.h"
#include "Classes/rooms/room1/View5.h"
#include "Classes/rooms/room1/phase_6.h"
#include "Classes/rooms/room1/phase_7.h"

// Room 2
#include "Classes/rooms/room2/View10.h"
#include "Classes/rooms/room2/View11.h"
#include "Classes/rooms/room2/View12.h"
#include "Classes/rooms/room2/View9.h"

// Room 3
#include "Classes/rooms/room3/phase14.h"
#include "Classes/rooms/room3/phase15.h"
#include "Classes/rooms/room3/phase16.h"

// Room 4
#include "Classes/rooms/room4/phase_18.h"
#include "Classes/rooms/room4/phase_20_main.h"
#include "Classes/rooms/room4/phase_21_main.h"

// Room 5
#include "Classes/rooms/room5/phase_24.h"
#include "Classes/rooms/room5/phase_25.h"

// Action mini-games
#include "Classes/minigames/Bicycle_Playarea.h"
#include "Classes/minigames/Bubblel_Shooter.h"
#include "Classes/minigames/ShootTheJelly_Playarea.h"

// Puzzle mini-games
#include "Classes/minigames/Boo_Slide.h"
#include "Classes/minigames/Matching.h"
#include "Classes/minigames/SumOn_Playarea.h"

// Stand-alone rooms
#include "Classes/screens/hubs/View8.h"
#include "Classes/screens/hubs/phase13_main.h"
#include "Classes/screens/hubs/phase_17.h"
#include "Classes/screens/hubs/phase_23.h"

namespace rehearse {

// The span owns nothing. It stays valid until the program ends because the vector behind it is
// static and is not changed once built.
std::span<const NamedScene> allScenes() {
    using namespace wobbly;
    // Built on the first call and shared by later ones. The names are views of string literals, so
    // they need no storage of their own. With or without the `&`, a static member function gives
    // the same pointer. Lookup takes the first entry whose name matches exactly, capitals
    // included, so a repeated name would hide the later row.
    static const std::vector<NamedScene> scenes{
        // Screens: title
        {"MainScreen", MainScreen::scene},

        // Screens: house
        {"LevelScreen", LevelScreen::scene},

        // Room 1
        {"View2", &View2::scene},
        {"View4", &View4::scene},
        {"View5", &View5::scene},
        {"phase_6", &phase_6::scene},
        {"phase_7", &phase_7::scene},

        // Room 2
        {"View9", &View9::scene},
        {"View10", &View10::scene},
        {"View11", &View11::scene},
        {"View12", &View12::scene},

        // Room 3
        {"phase14", &phase14::scene},
        {"phase15", &phase15::scene},
        {"phase16", &phase16::scene},

        // Room 4
        {"phase_18", &phase_18::scene},
        {"phase_20_main", &phase_20_main::scene},
        {"phase_21_main", &phase_21_main::scene},

        // Room 5
        {"phase_24", &phase_24::scene},
        {"phase_25", &phase_25::scene},

        // Action mini-games
        {"Bicycle_Playarea", Bicycle_Playarea::scene},
        {"Bubblel_Shooter", Bubblel_Shooter::scene},
        {"ShootTheJelly_Playarea", ShootTheJelly_Playarea::scene},

        // Puzzle mini-games
        {"Boo_Slide", Boo_Slide::scene},
        {"Matching", Matching::scene},
        {"SumOn_Playarea", SumOn_Playarea::scene},

        // Stand-alone rooms
        {"View8", View8::scene},
        {"phase13_main", phase13_main::scene},
        {"phase_17", phase_17::scene},
        {"phase_23", phase_23::scene},
    };
    // Turns the vector into a span without copying the entries.
    return scenes;
}

} // namespace rehearse
