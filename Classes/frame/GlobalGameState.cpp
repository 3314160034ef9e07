/*
 * Defines the shared game state and finds a task's progress flag in it.
 */
#include "Classes/frame/GlobalGameState.h"

namespace wobbly {

GlobalGameState game;

// progress() looks up by position, so a misplaced row would return another task's flag.
static_assert(followsTaskOrder(progressFlags));

Progress& GlobalGameState::progress(Task task) {
    return this->*progressFlags.at(indexOf(task)).flag;
}

} // namespace wobbly
