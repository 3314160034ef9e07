// Measures the game beside a bare window that shows one picture, in the same run, and holds it to its limits:
// the title within 1.5 times the bare window's start, memory under 1.9 times its memory and no growth on a second
// pass, every scene's mean frame within 5 times its frame, no frame of a fast paint stroke over 16 ms, every scene
// open within 100 ms and the house within 250 ms. Each figure is the median of several runs. Exits 1 if a limit is
// broken.

#include "tools/benchmark/Runs.h"

#include <fmt/core.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double titleLimit = 1.5;
constexpr double memoryLimit = 1.9;
constexpr double frameLimit = 5;
constexpr double strokeFrameMs = 16;
constexpr double sceneOpenMs = 100;
constexpr double houseOpenMs = 250;
/// What the allocator may keep back between two passes, in MB.
constexpr double growthAllowed = 2;

/// The lines that a run printed, by their first word.
using Report = std::multimap<std::string, std::vector<double>>;

Report parse(const std::string& output) {
    Report report;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "scene" || key == "resident") {
            std::string name;
            words >> name;
            key += " " + name;
        }
        std::vector<double> values;
        for (double value; words >> value;)
            values.push_back(value);
        report.emplace(key, values);
    }
    return report;
}

/// Runs this program again with `mode`, and reads what it measured.
Report measure(const char* mode) {
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);

    const std::string spawnedAt = std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    char self[] = "/proc/self/exe";
    std::string modeArgument = mode;
    std::string spawnArgument = spawnedAt;
    char* arguments[] = {self, modeArgument.data(), spawnArgument.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawn(&child, self, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed)
        throw std::runtime_error("cannot start a run");

    std::string output;
    char buffer[4096];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(got));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("the {} run failed", mode + 2));
    return parse(output);
}

/// Each figure is the median of the runs' figures.
Report median(const std::vector<Report>& runs) {
    Report merged;
    for (const auto& [key, values] : runs.front()) {
        std::vector<double> medians;
        for (std::size_t index = 0; index < values.size(); ++index) {
            std::vector<double> figures;
            for (const Report& run : runs) {
                if (const auto found = run.find(key); found != run.end() && found->second.size() > index)
                    figures.push_back(found->second[index]);
            }
            std::ranges::nth_element(figures, figures.begin() + figures.size() / 2);
            medians.push_back(figures[figures.size() / 2]);
        }
        merged.emplace(key, medians);
    }
    return merged;
}

double first(const Report& report, const std::string& key, std::size_t index = 0) {
    const auto found = report.find(key);
    if (found == report.end() || found->second.size() <= index)
        throw std::runtime_error(fmt::format("a run did not report {}", key));
    return found->second[index];
}

class Verdicts {
public:
    void line(std::string_view what, std::string_view measured, std::string_view limit, bool within) {
        fmt::print("{:<44} {:>18} {:>18}  {}\n", what, measured, limit, within ? "ok" : "OVER");
        allWithin_ &= within;
    }
    bool allWithin() const { return allWithin_; }

private:
    bool allWithin_ = true;
};

int compare(const Report& bare, const Report& game) {
    const double bareAppear = first(bare, "appear");
    const double bareMemory = first(bare, "memory");
    const double bareFrame = first(bare, "frame");
    fmt::print("Bare window with one picture: appears in {:.3f} s, {:.1f} MB, {:.2f} ms a frame\n\n", bareAppear,
               bareMemory, bareFrame);
    fmt::print("{:<44} {:>18} {:>18}\n", "", "measured", "limit");

    Verdicts verdicts;
    const double appear = first(game, "appear");
    verdicts.line("title screen appears", fmt::format("{:.3f} s", appear),
                  fmt::format("{:.3f} s", titleLimit * bareAppear), appear <= titleLimit * bareAppear);
    const double memory = first(game, "memory");
    verdicts.line("most memory in the whole run", fmt::format("{:.1f} MB", memory),
                  fmt::format("{:.1f} MB", memoryLimit * bareMemory), memory < memoryLimit * bareMemory);
    const double afterFirst = first(game, "resident 1");
    const double afterSecond = first(game, "resident 2");
    verdicts.line("memory after the first and second pass", fmt::format("{:.1f} -> {:.1f} MB", afterFirst, afterSecond),
                  fmt::format("+{:.0f} MB", growthAllowed), afterSecond <= afterFirst + growthAllowed);
    const double strokeWorst = first(game, "stroke", 1);
    verdicts.line("slowest frame of a fast paint stroke", fmt::format("{:.2f} ms", strokeWorst),
                  fmt::format("{:.0f} ms", strokeFrameMs), strokeWorst <= strokeFrameMs);

    fmt::print("\n{:<44} {:>18} {:>18}\n", "scene: opens in / mean frame (slowest)", "measured", "limit");
    for (const auto& [key, values] : game) {
        if (!key.starts_with("scene ") || values.size() < 3)
            continue;
        const std::string name = key.substr(6);
        const double openLimit = name == "LevelScreen" ? houseOpenMs : sceneOpenMs;
        if (name != "MainScreen") {
            verdicts.line(fmt::format("{} opens", name), fmt::format("{:.1f} ms", values[0]),
                          fmt::format("{:.0f} ms", openLimit), values[0] < openLimit);
        }
        verdicts.line(fmt::format("{} frame", name), fmt::format("{:.2f} ({:.1f}) ms", values[1], values[2]),
                      fmt::format("{:.2f} ms", frameLimit * bareFrame), values[1] <= frameLimit * bareFrame);
    }
    return verdicts.allWithin() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) try {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc == 3 && mode == "--bare") {
        benchmark::runBareWindow(std::stoll(argv[2]));
        return 0;
    }
    if (argc == 3 && mode == "--game") {
        benchmark::runGame(std::stoll(argv[2]));
        return 0;
    }
    const int runs = argc == 2 ? std::atoi(argv[1]) : 3;
    if (argc > 2 || runs < 1) {
        std::fputs("usage: benchmark [RUNS]\n\nNeeds a display; tools/benchmark/README.md says how to run it.\n",
                   stderr);
        return 2;
    }
    std::vector<Report> bare;
    std::vector<Report> game;
    for (int run = 0; run < runs; ++run) {
        bare.push_back(measure("--bare"));
        game.push_back(measure("--game"));
    }
    return compare(median(bare), median(game));
} catch (const std::exception& failure) {
    std::fprintf(stderr, "benchmark: %s\n", failure.what());
    return 2;
}
