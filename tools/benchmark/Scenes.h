#pragma once

namespace benchmark {

/// Runs the game in a window of its own on rehearse's simulated host, paced at sixty frames a second in real time:
/// the house, and the chair's painting after a paint stroke and once still, each with the CPU that its frames took;
/// then, if asked, a tour of every scene, twice, with the memory held after each and the time each took to open.
/// Prints lines of `NAME... VALUE` on standard output. Needs a display.
void runScenes(bool withTour);

} // namespace benchmark
