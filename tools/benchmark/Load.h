#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace benchmark {

/// The cores that this process may run on, which `taskset` may hold to fewer than the machine has.
int usableCores();

/// The 1-minute load average, from the text of /proc/loadavg.
std::optional<double> oneMinuteLoad(std::string_view loadavg);

/// The mean of the loads read; 0 if there are none.
double meanLoad(std::span<const double> loads);

/// Whether the load read during the runs is above the cores that the benchmark may use: then the figures tell of a
/// busy machine more than of the game, and cannot be held to limits.
bool tooBusyToJudge(std::span<const double> loads, int cores);

} // namespace benchmark
