#pragma once

#include <cstdint>

namespace benchmark {

/// Each run is a process of its own, started at `spawnedAt` (steady-clock nanoseconds), and prints what it measured
/// as lines of `NAME VALUE...` on standard output. They need a display.

/// A window that shows one picture.
void runBareWindow(std::int64_t spawnedAt);
/// The game from start-up: the title, the house and then every scene, twice over, and a fast paint stroke.
void runGame(std::int64_t spawnedAt);

} // namespace benchmark
