#pragma once

#include <filesystem>

namespace benchmark {

/// Runs the game in a window of its own on rehearse's simulated host, paced at sixty frames a second in real time,
/// through the walk of Walk.h: the title with its popup, the house's tour and the house after it, the chair's painting
/// during a paint stroke and once still, and the bicycle's game in play, each with what the renderer drew and, but
/// for the title, the CPU that its frames took and its slowest frame; then, if asked, a tour of every scene, twice,
/// with the memory held after each and the time each took to open; last, the title on a store whose day's reward is
/// taken. Prints lines of `NAME... VALUE` on standard output. Needs a display.
void runScenes(bool withTour);

/// Leaves in the game's data folder what its first launch on this day leaves there once the title has offered the
/// day's reward, so that a launch on it shows the title without the popup.
void takeTodaysReward(const std::filesystem::path& gameData);

} // namespace benchmark
