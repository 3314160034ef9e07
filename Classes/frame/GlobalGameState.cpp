#include "Classes/frame/GlobalGameState.h"

namespace wobbly {

GlobalGameState game;

Progress& GlobalGameState::progress(Task task) {
    switch (task) {
    case Task::chair: return View4_Done;
    case Task::cupboard: return View7_Done;
    case Task::stairAndBed: return View2_Done;
    case Task::bath: return View11_Done;
    case Task::door: return View12_Done;
    case Task::lamp: return pahse14_complated;
    case Task::pot: return pahse16_complated;
    case Task::brickWall: return pahse15_complated;
    case Task::picture: return pahse18_complated;
    case Task::aquarium: return pahse20_complated;
    case Task::floor: return pahse21_complated;
    case Task::toolKit: return pahse24_complated;
    case Task::machines: break;
    }
    return pahse25_complated;
}

} // namespace wobbly
