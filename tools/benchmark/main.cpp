// Measures the desktop game beside a bare window that shows one picture, each started as a program of its own on a
// private X server, and holds the game to its limits; with `--against DIR`, beside the game of another build folder
// too, run by turns with this build's. Exits 1 if a limit is broken; tools/benchmark/README.md tells what each figure
// means.

#include "tools/benchmark/Figures.h"
#include "tools/benchmark/PrivateDisplay.h"
#include "tools/benchmark/Processes.h"
#include "tools/benchmark/Scenes.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace benchmark;
namespace fs = std::filesystem;
using std::chrono::seconds;

constexpr double startLimit = 1.4;
constexpr double cpuLimit = 1.8;
constexpr double stillCpuLimit = 0.2;
constexpr double memoryLimit = 1.9;
/// What the allocator may keep between two tours without any leak, in MB: freed memory that malloc's arenas and
/// Mesa's caches keep back moves by a megabyte or so from run to run, while a leak grows with every scene visited.
constexpr double growthAllowed = 2;

constexpr int width = 1152;
constexpr int height = 768;
/// From the first frame: when the CPU's count begins, when the look is taken as settled, when the count ends.
constexpr auto countFrom = seconds(2);
constexpr auto settledAt = seconds(3);
constexpr auto countTo = seconds(5);

/// What one run of the bare window or of the game measured.
struct WindowRun {
    double start = 0;
    double cpu = 0;
    double peak = 0;
    /// The share of pixels in which the first frame differs from the look at `settledAt`: of all of them, and of those
    /// that hold still from there to `countTo`; and the share that moves in that while.
    double firstToSettled = 0;
    double firstToSettledWhereStill = 0;
    double settledToLater = 0;
};

/// The runs of one build's programs: its game's and its scenes'.
struct BuildRuns {
    std::vector<WindowRun> game;
    std::vector<std::map<std::string, double>> scenes;
};

fs::path myFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string loadAverage() {
    const std::string line = readFile("/proc/loadavg");
    std::istringstream words(line);
    std::string one, five, fifteen;
    words >> one >> five >> fifteen;
    return fmt::format("{} {} {}", one, five, fifteen);
}

/// What every program is started with: the private display, an empty shader cache and a data folder of its own.
std::vector<std::string> environmentIn(const PrivateDisplay& display, const fs::path& folder) {
    fs::create_directories(folder / "data");
    fs::create_directories(folder / "shader-cache");
    return environmentWith({"DISPLAY=" + display.name(), "XDG_DATA_HOME=" + (folder / "data").string(),
                            "MESA_SHADER_CACHE_DIR=" + (folder / "shader-cache").string(), "SDL_AUDIODRIVER=dummy",
                            "LANG=en_US.UTF-8"},
                           {"WAYLAND_DISPLAY", "LC_ALL", "LC_MESSAGES", "MESA_SHADER_CACHE_DISABLE"});
}

long long processTicks(pid_t pid) {
    const std::optional<long long> ticks = cpuTicks(readFile(fmt::format("/proc/{}/stat", pid)));
    if (!ticks)
        throw std::runtime_error("cannot read the CPU time of a run");
    return *ticks;
}

[[noreturn]] void failRun(const std::string& what, const fs::path& log) {
    throw std::runtime_error(fmt::format("{}; it said:\n{}", what, readFile(log)));
}

WindowRun measureWindow(PrivateDisplay& display, const std::vector<std::string>& arguments, const fs::path& folder) {
    const std::vector<std::string> environment = environmentIn(display, folder);
    const fs::path log = folder / "log";
    const int logFile = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    display.watchNewWindows();
    const Clock::time_point exec = Clock::now();
    Child program({arguments, environment, logFile, logFile});
    close(logFile);

    WindowRun run;
    FirstFrame first;
    try {
        first = display.awaitFirstFrame(program, seconds(60));
    } catch (const std::runtime_error& failure) {
        failRun(fmt::format("{} ({})", failure.what(), arguments.front()), log);
    }
    if (first.picture.width != width || first.picture.height != height)
        failRun(fmt::format("its window is {}x{}", first.picture.width, first.picture.height), log);
    run.start = std::chrono::duration<double>(first.shown - exec).count();

    sleepUntil(first.shown + countFrom);
    const long long ticksBefore = processTicks(program.pid());
    const Clock::time_point countStart = Clock::now();
    sleepUntil(first.shown + settledAt);
    const std::optional<Picture> settled = display.capture(first.window);
    sleepUntil(first.shown + countTo);
    const long long ticksAfter = processTicks(program.pid());
    const double counted = std::chrono::duration<double>(Clock::now() - countStart).count();
    run.cpu = static_cast<double>(ticksAfter - ticksBefore) / static_cast<double>(sysconf(_SC_CLK_TCK)) / counted;
    const std::optional<Picture> later = display.capture(first.window);
    const std::optional<double> peak =
        statusKilobytes(readFile(fmt::format("/proc/{}/status", program.pid())), "VmHWM");
    if (!settled || !later || !peak)
        failRun("the window went away", log);
    run.peak = *peak / 1024;
    run.firstToSettled = differingShare(first.picture, *settled);
    run.firstToSettledWhereStill = differingWhereStill(first.picture, *settled, *later);
    run.settledToLater = differingShare(*settled, *later);

    const int status = program.stop();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        failRun(fmt::format("{} did not quit cleanly when asked", arguments.front()), log);
    return run;
}

/// Lines of `NAME... VALUE`, by name.
std::map<std::string, double> parseReport(const std::string& text) {
    std::map<std::string, double> report;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto split = line.rfind(' ');
        if (split == line.npos)
            continue;
        double value = 0;
        const char* end = line.data() + line.size();
        if (std::from_chars(line.data() + split + 1, end, value).ptr == end)
            report[line.substr(0, split)] = value;
    }
    return report;
}

/// A run of `benchmark --scenes` from the build folder `programs`.
std::map<std::string, double> measureScenes(PrivateDisplay& display, const fs::path& programs, const fs::path& folder,
                                            bool withTour) {
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    std::vector<std::string> arguments{programs / "benchmark", "--scenes"};
    if (withTour)
        arguments.emplace_back("--tour");
    Child scenes({arguments, environmentIn(display, folder), output[1]});
    close(output[1]);
    std::string text;
    for (;;) {
        checkInterrupted();
        pollfd wait{output[0], POLLIN, 0};
        if (poll(&wait, 1, 100) <= 0)
            continue;
        char buffer[4096];
        const ssize_t got = read(output[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(output[0]);
    const int status = scenes.wait();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the run of the scenes failed");
    return parseReport(text);
}

std::string percent(double share) {
    return fmt::format("{:.1f} %", 100 * share);
}

std::string inSeconds(double value) {
    return fmt::format("{:.3f} s", value);
}

std::string inMegabytes(double value) {
    return fmt::format("{:.1f} MB", value);
}

std::string inMilliseconds(double value) {
    return fmt::format("{:.2f} ms", value);
}

using Shown = std::string (*)(double);

/// A figure of this build and, when it is measured against another, the same figure of that one.
struct Figure {
    double now = 0;
    std::optional<double> before;
};

/// The figure, or `before -> now (ratio)` when there is a before.
std::string besideBefore(const Figure& figure, Shown shown) {
    if (!figure.before)
        return shown(figure.now);
    return fmt::format("{} -> {} ({:.2f})", shown(*figure.before), shown(figure.now), figure.now / *figure.before);
}

class Verdicts {
public:
    explicit Verdicts(bool against) : against_(against) {}

    void header() const {
        if (against_)
            fmt::print("{:<46} {:>17} {:>17} {:>7} {:>12} {:>7}\n", "game, median", "before", "after", "ratio", "limit",
                       "x bare");
        else
            fmt::print("{:<46} {:>20} {:>12} {:>8}\n", "game, median", "measured", "limit", "x bare");
    }

    /// A figure of this build held to `limit` and set beside the bare window's `bare`.
    void line(std::string_view what, const Figure& figure, Shown shown, double limit, double bare) {
        const std::optional<std::string> before = figure.before ? std::optional(shown(*figure.before)) : std::nullopt;
        const double ratio = figure.before ? figure.now / *figure.before : 0;
        line(what, shown(figure.now), before, ratio, shown(limit), figure.now / bare, figure.now <= limit);
    }

    /// `ratio` and `xBare` are left out where they are 0.
    void line(std::string_view what, std::string_view measured, const std::optional<std::string>& before, double ratio,
              std::string_view limit, double xBare, bool within) {
        const auto shownRatio = [](double value) { return value > 0 ? fmt::format("{:.2f}", value) : ""; };
        if (against_)
            fmt::print("{:<46} {:>17} {:>17} {:>7} {:>12} {:>7}  {}\n", what, before.value_or(""), measured,
                       shownRatio(ratio), limit, shownRatio(xBare), within ? "ok" : "OVER");
        else
            fmt::print("{:<46} {:>20} {:>12} {:>8}  {}\n", what, measured, limit, shownRatio(xBare),
                       within ? "ok" : "OVER");
        allWithin_ &= within;
    }

    bool allWithin() const { return allWithin_; }

private:
    bool against_;
    bool allWithin_ = true;
};

template <typename Field>
double medianOf(const std::vector<WindowRun>& runs, Field field) {
    std::vector<double> values;
    values.reserve(runs.size());
    for (const WindowRun& run : runs)
        values.push_back(run.*field);
    return median(values);
}

double medianOf(const std::vector<std::map<std::string, double>>& runs, const std::string& key) {
    std::vector<double> values;
    values.reserve(runs.size());
    for (const auto& run : runs) {
        const auto found = run.find(key);
        if (found == run.end())
            throw std::runtime_error("the run of the scenes did not report " + key);
        values.push_back(found->second);
    }
    return median(values);
}

template <typename Field>
std::string eachRun(const std::vector<WindowRun>& runs, Field field, double scale, int decimals) {
    std::string text;
    for (const WindowRun& run : runs)
        text += fmt::format(" {:.{}f}", run.*field * scale, decimals);
    return text;
}

int report(const std::vector<WindowRun>& bare, const BuildRuns& now, const std::optional<BuildRuns>& before) {
    const auto figure = [&](const auto& ofBuild) {
        return Figure{ofBuild(now), before ? std::optional(ofBuild(*before)) : std::nullopt};
    };
    const auto ofGame = [&](double WindowRun::*field) {
        return figure([&](const BuildRuns& runs) { return medianOf(runs.game, field); });
    };
    const auto ofScenes = [&](const std::string& key) {
        return figure([&](const BuildRuns& runs) { return medianOf(runs.scenes, key); });
    };
    // The tour is made in the first run of the scenes alone: it takes long.
    const auto toured = [&](const BuildRuns& runs, const std::string& key) {
        return medianOf({runs.scenes.front()}, key);
    };

    const double bareStart = medianOf(bare, &WindowRun::start);
    const double bareCpu = medianOf(bare, &WindowRun::cpu);
    const double barePeak = medianOf(bare, &WindowRun::peak);
    fmt::print(
        "\nBare window, median of {}: first frame {:.3f} s after exec, CPU {} of a core, peak memory {:.1f} MB\n\n",
        bare.size(), bareStart, percent(bareCpu), barePeak);

    Verdicts verdicts(before.has_value());
    verdicts.header();
    verdicts.line("exec to the title's first frame", ofGame(&WindowRun::start), inSeconds, startLimit * bareStart,
                  bareStart);
    verdicts.line("CPU on the title with its reward popup", ofGame(&WindowRun::cpu), percent, cpuLimit * bareCpu,
                  bareCpu);
    verdicts.line("CPU on the house", ofScenes("cpu house"), percent, cpuLimit * bareCpu, bareCpu);
    verdicts.line("CPU on the chair's painting after a stroke", ofScenes("cpu painting"), percent, cpuLimit * bareCpu,
                  bareCpu);
    verdicts.line("CPU on the chair's painting, once still", ofScenes("cpu still"), percent, stillCpuLimit * bareCpu,
                  bareCpu);
    verdicts.line("peak memory (VmHWM)", ofGame(&WindowRun::peak), inMegabytes, memoryLimit * barePeak, barePeak);
    const auto tours = [&](const BuildRuns& runs) {
        return fmt::format("{:.1f} -> {:.1f} MB", toured(runs, "resident 1"), toured(runs, "resident 2"));
    };
    const double afterFirst = toured(now, "resident 1");
    const double afterSecond = toured(now, "resident 2");
    verdicts.line("resident after the first and second tour", tours(now),
                  before ? std::optional(tours(*before)) : std::nullopt,
                  before ? afterSecond / toured(*before, "resident 2") : 0, fmt::format("+{:.0f} MB", growthAllowed), 0,
                  afterSecond <= afterFirst + growthAllowed);

    fmt::print("\nThe title's first frame beside its look {} s later (medians): {} of the pixels differ, but the title "
               "moves:\n{} of them change in the {} s after that. Of the pixels that hold still then, {} differ in "
               "the first frame.\n",
               settledAt.count(), besideBefore(ofGame(&WindowRun::firstToSettled), percent),
               besideBefore(ofGame(&WindowRun::settledToLater), percent), (countTo - settledAt).count(),
               besideBefore(ofGame(&WindowRun::firstToSettledWhereStill), percent));

    fmt::print("\nFor information, from the runs of the scenes{}:\n", before ? ", before -> after (ratio)" : "");
    fmt::print("  paint stroke: mean frame {}, slowest {}\n", besideBefore(ofScenes("stroke mean"), inMilliseconds),
               besideBefore(ofScenes("stroke slowest"), inMilliseconds));
    fmt::print("  opening the house, median: {}\n", besideBefore(ofScenes("open LevelScreen"), [](double value) {
                   return fmt::format("{:.1f} ms", value);
               }));
    std::string opens;
    for (const auto& [key, value] : now.scenes.front()) {
        if (!key.starts_with("open ") || key == "open LevelScreen")
            continue;
        Figure opening{value, std::nullopt};
        if (before && before->scenes.front().contains(key))
            opening.before = before->scenes.front().at(key);
        opens += fmt::format(" {} {},", key.substr(5),
                             besideBefore(opening, [](double ms) { return fmt::format("{:.0f}", ms); }));
    }
    opens.pop_back();
    fmt::print("  opening each other scene in the tour, in ms, from the push to its first frame shown:\n");
    for (std::size_t from = 0; from < opens.size();) {
        // Lines of at most 100 letters, broken after a comma.
        const std::size_t end = from + 100 >= opens.size() ? opens.size() : opens.rfind(',', from + 100) + 1;
        fmt::print("   {}\n", opens.substr(from, end - from));
        from = end;
    }

    fmt::print("\nEach run, in order:\n");
    const char* const nowName = before ? "after" : "game";
    const auto games = [&](double WindowRun::*field, double scale, int decimals) {
        std::string text = fmt::format("bare{}", eachRun(bare, field, scale, decimals));
        if (before)
            text += fmt::format("  before{}", eachRun(before->game, field, scale, decimals));
        return text + fmt::format("  {}{}", nowName, eachRun(now.game, field, scale, decimals));
    };
    fmt::print("  first frame, s:    {}\n", games(&WindowRun::start, 1, 3));
    fmt::print("  CPU, % of a core:  {}\n", games(&WindowRun::cpu, 100, 1));
    fmt::print("  peak memory, MB:   {}\n", games(&WindowRun::peak, 1, 1));
    for (const char* key : {"cpu house", "cpu painting", "cpu still"}) {
        const auto values = [&](const BuildRuns& runs) {
            std::string text;
            for (const auto& run : runs.scenes)
                text += fmt::format(" {:.1f}", 100 * run.at(key));
            return text;
        };
        if (before)
            fmt::print("  {}, %:  before{}  after{}\n", key, values(*before), values(now));
        else
            fmt::print("  {}, %:{}\n", key, values(now));
    }
    return verdicts.allWithin() ? 0 : 1;
}

/// With `against`, the game and the scenes of that build folder run before this build's in each round.
int benchmarkAll(int runs, const std::optional<fs::path>& against) {
    stopOnSignals();
    fmt::print("{} cores; load average {} at the start\n", std::thread::hardware_concurrency(), loadAverage());
    const char* threads = std::getenv("LP_NUM_THREADS");
    fmt::print("The software renderer's threads (LP_NUM_THREADS): {}\n", threads ? threads : "unset, one a core");
    fmt::print("{} runs each of the bare window, the game and the scenes, in turn, on a private Xvfb; each with an "
               "empty\nMesa shader cache (a fresh MESA_SHADER_CACHE_DIR), a fresh XDG_DATA_HOME and "
               "SDL_AUDIODRIVER=dummy\n",
               runs);
    if (against)
        fmt::print("Before: the game and the scenes of {}, each run just before this build's\n", against->string());
    std::fflush(stdout);

    TemporaryFolder folder("wobbly-benchmark");
    PrivateDisplay display(folder.path());
    const std::vector<std::string> bareWindow{myFolder() / "bare-window",
                                              fs::path(WOBBLY_RESOURCE_DIR) / "Morsk_Mainscreenbg.png"};
    const auto game = [](const fs::path& programs) {
        return std::vector<std::string>{programs / "wobbly-house", "--size", fmt::format("{}x{}", width, height)};
    };
    std::vector<WindowRun> bareRuns;
    BuildRuns now;
    std::optional<BuildRuns> before;
    if (against)
        before.emplace();
    for (int run = 1; run <= runs; ++run) {
        const auto runFolder = [&](std::string_view what) { return folder.path() / fmt::format("{}-{}", what, run); };
        bareRuns.push_back(measureWindow(display, bareWindow, runFolder("bare")));
        if (against)
            before->game.push_back(measureWindow(display, game(*against), runFolder("before-game")));
        now.game.push_back(measureWindow(display, game(myFolder()), runFolder("game")));
        if (against)
            before->scenes.push_back(measureScenes(display, *against, runFolder("before-scenes"), run == 1));
        now.scenes.push_back(measureScenes(display, myFolder(), runFolder("scenes"), run == 1));
        fmt::print("run {} of {} done\n", run, runs);
        std::fflush(stdout);
    }
    const int verdict = report(bareRuns, now, before);
    fmt::print("\nLoad average {} at the end\n", loadAverage());
    return verdict;
}

} // namespace

int main(int argc, char** argv) try {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments.front() == "--scenes" && arguments.size() <= 2) {
        runScenes(arguments.size() == 2 && arguments[1] == "--tour");
        return 0;
    }
    std::optional<fs::path> against;
    if (arguments.size() >= 2 && arguments.front() == "--against") {
        against = fs::absolute(arguments[1]);
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    int runs = 5;
    if (arguments.size() == 1) {
        const std::string_view given = arguments.front();
        if (std::from_chars(given.data(), given.data() + given.size(), runs).ptr != given.data() + given.size())
            runs = 0;
    }
    if (arguments.size() > 1 || runs < 1) {
        std::fputs("usage: benchmark [--against DIR] [RUNS]\n\ntools/benchmark/README.md says what it measures.\n",
                   stderr);
        return 2;
    }
    if (against) {
        for (const char* program : {"wobbly-house", "benchmark"}) {
            if (access((*against / program).c_str(), X_OK) != 0) {
                std::fprintf(stderr, "benchmark: %s holds no %s to run\n", against->c_str(), program);
                return 2;
            }
        }
    }
    return benchmarkAll(runs, against);
} catch (const Interrupted&) {
    std::fputs("benchmark: stopped\n", stderr);
    return 130;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "benchmark: %s\n", failure.what());
    return 2;
}
