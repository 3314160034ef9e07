/*
 * Gathers the two sides of one question, the machine's load and the cores open to this process,
 * and tooBusyToJudge weighs them.
 */
#include "tools/benchmark/Load.h"

#include <sched.h>

#include <charconv>
#include <numeric>
#include <thread>

namespace benchmark {

int usableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    // This fallback ignores the process's affinity, and may be 0 if the count is unknown.
    if (sched_getaffinity(0, sizeof cores, &cores) != 0)
        return static_cast<int>(std::thread::hardware_concurrency());
    return CPU_COUNT(&cores);
}

std::optional<double> oneMinuteLoad(std::string_view loadavg) {
    double load = 0;
    const auto [end, error] = std::from_chars(loadavg.data(), loadavg.data() + loadavg.size(), load);
    // "0.52 0.48" gives 0.52, but "0.52x" is refused.
    if (error != std::errc() || (end != loadavg.data() + loadavg.size() && *end != ' '))
        return std::nullopt;
    return load;
}

double meanLoad(std::span<const double> loads) {
    return loads.empty() ? 0 : std::reduce(loads.begin(), loads.end()) / static_cast<double>(loads.size());
}

bool tooBusyToJudge(std::span<const double> loads, int cores) {
    // A mean of exactly 4 on four cores still passes.
    return meanLoad(loads) > cores;
}

} // namespace benchmark
