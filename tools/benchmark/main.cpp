// Measures the desktop game beside a bare window that shows one picture, each started as a program of its own on a
// private X server, and holds the game to its limits; with `--against DIR`, beside the game of another build folder
// too, run by turns with this build's. Exits 1 if a limit is broken; tools/benchmark/README.md tells what each figure
// means.

#include "tools/benchmark/Figures.h"
#include "tools/benchmark/Load.h"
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
#include <vector>

namespace {

using namespace benchmark;
namespace fs = std::filesystem;
using std::chrono::seconds;

constexpr double startLimit = 1.4;
/// The CPU of each screen, in times the bare window's over the same span: about 1.25 times the higher of the game's
/// medians on 8 cores and on all, as tools/benchmark/README.md tells; a regression of a quarter breaks one.
struct CpuLimits {
    double titlePanning;
    double titleSettled;
    double titleWithoutPopup;
    double tour;
    double house;
    double stroke;
    double bicycle;
    double still;
};
constexpr CpuLimits cpuLimits{
    .titlePanning = 2.7,
    .titleSettled = 2.0,
    .titleWithoutPopup = 2.4,
    .tour = 4.1,
    .house = 0.49,
    .stroke = 1.8,
    .bicycle = 2.0,
    .still = 0.023,
};
constexpr double memoryLimit = 1.9;
/// What the allocator may keep between two tours without any leak, in MB: freed memory that malloc's arenas and
/// Mesa's caches keep back moves by a megabyte or so from run to run, while a leak grows with every scene visited.
constexpr double growthAllowed = 2;
/// Sixty frames a second are kept if no frame comes later than one missed: a frame shown 2/60 s after the one before
/// it in the median run of a screen is over.
constexpr double slowestFrameLimit = 2.0 / 60;
/// But for the tour, whose first frames upload the pictures of the rooms that it slides in: set as the CPU's are.
constexpr double slowestTourFrameLimit = 0.05;

constexpr int width = 1152;
constexpr int height = 768;

/// A while over which the CPU and the frames of a window are counted, from its first frame.
struct Span {
    seconds from;
    seconds to;
};
/// While the garden behind the title's popup pans, and once it has settled.
constexpr Span panning{seconds(2), seconds(5)};
constexpr Span settled{seconds(8), seconds(11)};
/// When the window's look is taken to be set beside the first frame, and the later look beside that.
constexpr auto lookAt = seconds(3);
constexpr auto laterLookAt = seconds(5);

/// The CPU that a program took over a span, as a share of one core, and the longest while between two frames shown.
struct Counted {
    double cpu = 0;
    double slowest = 0;
};

/// What one run of the bare window or of the game measured.
struct WindowRun {
    double start = 0;
    Counted panning;
    Counted settled;
    double peak = 0;
    /// The share of pixels in which the first frame differs from the look at `lookAt`: of all of them, and of those
    /// that hold still from there to `laterLookAt`; and the share that moves in that while.
    double firstToSettled = 0;
    double firstToSettledWhereStill = 0;
    double settledToLater = 0;
};

/// The runs of one build's programs: its game's, with the reward popup and without, and its scenes'.
struct BuildRuns {
    std::vector<WindowRun> game;
    std::vector<WindowRun> withoutPopup;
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

/// Where the game keeps its store in a program's folder.
fs::path gameDataIn(const fs::path& folder) {
    return folder / "data" / "wobbly-house";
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

/// Counts a program's CPU and its window's frames from its creation to `finish`.
class Count {
public:
    Count(PrivateDisplay& display, pid_t pid, unsigned long window)
        : display_(display), pid_(pid), ticks_(processTicks(pid)), start_(Clock::now()) {
        display_.countFrames(window);
    }

    Counted finish() {
        const long long ticks = processTicks(pid_);
        const double counted = std::chrono::duration<double>(Clock::now() - start_).count();
        const std::vector<unsigned long> frames = display_.countedFrames();
        return {static_cast<double>(ticks - ticks_) / static_cast<double>(sysconf(_SC_CLK_TCK)) / counted,
                longestGap(serverSecondsSinceFirst(frames))};
    }

private:
    PrivateDisplay& display_;
    pid_t pid_;
    long long ticks_;
    Clock::time_point start_;
};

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

    sleepUntil(first.shown + panning.from);
    Count panningCount(display, program.pid(), first.window);
    sleepUntil(first.shown + lookAt);
    const std::optional<Picture> look = display.capture(first.window);
    sleepUntil(first.shown + panning.to);
    run.panning = panningCount.finish();
    sleepUntil(first.shown + laterLookAt);
    const std::optional<Picture> later = display.capture(first.window);

    sleepUntil(first.shown + settled.from);
    Count settledCount(display, program.pid(), first.window);
    sleepUntil(first.shown + settled.to);
    run.settled = settledCount.finish();
    const std::optional<double> peak =
        statusKilobytes(readFile(fmt::format("/proc/{}/status", program.pid())), "VmHWM");
    if (!look || !later || !peak)
        failRun("the window went away", log);
    run.peak = *peak / 1024;
    run.firstToSettled = differingShare(first.picture, *look);
    run.firstToSettledWhereStill = differingWhereStill(first.picture, *look, *later);
    run.settledToLater = differingShare(*look, *later);

    const int status = program.stop();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        failRun(fmt::format("{} did not quit cleanly when asked", arguments.front()), log);
    return run;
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
    return fmt::format("{:.1f} ms", 1000 * value);
}

using Shown = std::string (*)(double);

/// A figure of this build and, when it is measured against another, the same figure of that one, where that
/// build's programs measure it.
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
            fmt::print("{:<50} {:>13} {:>13} {:>6} {:>7} {:>12}\n", "game, median", "before", "after", "ratio",
                       "x bare", "limit");
        else
            fmt::print("{:<50} {:>13} {:>7} {:>12}\n", "game, median", "measured", "x bare", "limit");
    }

    /// A figure of this build held to `limit` times the bare window's `bare`.
    void timesBare(std::string_view what, const Figure& figure, Shown shown, double limit, double bare) {
        line(what, figure, shown, fmt::format("{:.2f} x bare", limit), figure.now / bare, figure.now <= limit * bare);
    }

    /// A figure of this build held to `limit` itself, beside the bare window's `bare`.
    void atMost(std::string_view what, const Figure& figure, Shown shown, double limit, double bare) {
        line(what, figure, shown, shown(limit), bare > 0 ? figure.now / bare : 0, figure.now <= limit);
    }

    /// `xBare` is left out where it is 0.
    void line(std::string_view what, const Figure& figure, Shown shown, std::string_view limit, double xBare,
              bool within) {
        line(what, shown(figure.now), figure.before ? std::optional(shown(*figure.before)) : std::nullopt,
             figure.before ? figure.now / *figure.before : 0, limit, xBare, within);
    }

    /// `ratio` and `xBare` are left out where they are 0.
    void line(std::string_view what, std::string_view measured, const std::optional<std::string>& before, double ratio,
              std::string_view limit, double xBare, bool within) {
        const auto shownRatio = [](double value) { return value > 0 ? fmt::format("{:.2f}", value) : ""; };
        if (against_)
            fmt::print("{:<50} {:>13} {:>13} {:>6} {:>7} {:>12}  {}\n", what, before.value_or(""), measured,
                       shownRatio(ratio), shownRatio(xBare), limit, within ? "ok" : "OVER");
        else
            fmt::print("{:<50} {:>13} {:>7} {:>12}  {}\n", what, measured, shownRatio(xBare), limit,
                       within ? "ok" : "OVER");
        allWithin_ &= within;
    }

    bool allWithin() const { return allWithin_; }

private:
    bool against_;
    bool allWithin_ = true;
};

/// A field of a window run, such as its start or its CPU while the garden pans.
using OfWindow = double (*)(const WindowRun&);

double medianOf(const std::vector<WindowRun>& runs, OfWindow field) {
    std::vector<double> values;
    values.reserve(runs.size());
    for (const WindowRun& run : runs)
        values.push_back(field(run));
    return median(values);
}

/// Nothing if a run did not report it, as an older build's scenes may not.
std::optional<double> medianOf(const std::vector<std::map<std::string, double>>& runs, const std::string& key) {
    std::vector<double> values;
    values.reserve(runs.size());
    for (const auto& run : runs) {
        const auto found = run.find(key);
        if (found == run.end())
            return std::nullopt;
        values.push_back(found->second);
    }
    return median(values);
}

std::string eachRun(const std::vector<WindowRun>& runs, OfWindow field, double scale, int decimals) {
    std::string text;
    for (const WindowRun& run : runs)
        text += fmt::format(" {:.{}f}", field(run) * scale, decimals);
    return text;
}

std::string eachRun(const std::vector<std::map<std::string, double>>& runs, const std::string& key, double scale,
                    int decimals) {
    std::string text;
    for (const auto& run : runs)
        text += run.contains(key) ? fmt::format(" {:.{}f}", run.at(key) * scale, decimals) : " -";
    return text;
}

/// What the renderer drew on each screen, counted in the runs of the scenes; an older build's scenes count none.
void drawingTable(const BuildRuns& now, const std::optional<BuildRuns>& before) {
    const auto cell = [&](const std::string& key, Shown shown) {
        const std::optional<double> after = medianOf(now.scenes, key);
        if (!after)
            throw std::runtime_error("the run of the scenes did not report " + key);
        if (!before)
            return shown(*after);
        const std::optional<double> earlier = medianOf(before->scenes, key);
        return fmt::format("{:>8} {:>2} {:>8}", earlier ? shown(*earlier) : "", earlier ? "->" : "", shown(*after));
    };
    const Shown screens = [](double value) { return fmt::format("{:.4f}", value); };
    const Shown count = [](double value) { return fmt::format("{:.0f}", value); };
    const int column = before ? 20 : 9;
    fmt::print(
        "\nWhat the renderer drew a frame, median{}: the share of the screen that changed, the share in the boxes "
        "drawn,\nthe screens of pixels drawn, and the frames drawn whole of those counted\n",
        before ? ", before -> after" : "");
    fmt::print("{:<42} {:>{}} {:>{}} {:>{}} {:>{}} {:>{}}\n", "screen", "changed", column, "in boxes", column, "drawn",
               column, "whole", column, "frames", column);
    for (const auto& [key, what] : {std::pair{"title panning", "title with its popup, panning (2-5 s)"},
                                    {"title settled", "title with its popup, settled (8-11 s)"},
                                    {"title without popup", "title without the popup (8-11 s)"},
                                    {"tour", "the house's first-launch tour"},
                                    {"house", "house after its tour"},
                                    {"stroke", "chair's painting during a stroke"},
                                    {"bicycle", "the bicycle in play"},
                                    {"still", "a still screen"}}) {
        const auto of = [screen = key](std::string_view figure) { return fmt::format("{} {}", figure, screen); };
        fmt::print("{:<42} {:>{}} {:>{}} {:>{}} {:>{}} {:>{}}\n", what, cell(of("changed"), percent), column,
                   cell(of("in boxes"), percent), column, cell(of("drawn"), screens), column, cell(of("whole"), count),
                   column, cell(of("frames"), count), column);
    }
}

int report(const std::vector<WindowRun>& bare, const BuildRuns& now, const std::optional<BuildRuns>& before) {
    const auto ofGame = [&](OfWindow field) {
        return Figure{medianOf(now.game, field), before ? std::optional(medianOf(before->game, field)) : std::nullopt};
    };
    const auto withoutPopup = [&](OfWindow field) {
        return Figure{medianOf(now.withoutPopup, field),
                      before ? std::optional(medianOf(before->withoutPopup, field)) : std::nullopt};
    };
    const auto ofScenes = [&](const std::string& key) {
        const std::optional<double> value = medianOf(now.scenes, key);
        if (!value)
            throw std::runtime_error("the run of the scenes did not report " + key);
        return Figure{*value, before ? medianOf(before->scenes, key) : std::nullopt};
    };
    // The tour is made in the first run of the scenes alone: it takes long.
    const auto toured = [&](const BuildRuns& runs, const std::string& key) {
        return runs.scenes.front().contains(key) ? runs.scenes.front().at(key) : 0;
    };

    const OfWindow start = [](const WindowRun& run) { return run.start; };
    const OfWindow panningCpu = [](const WindowRun& run) { return run.panning.cpu; };
    const OfWindow settledCpu = [](const WindowRun& run) { return run.settled.cpu; };
    const OfWindow panningSlowest = [](const WindowRun& run) { return run.panning.slowest; };
    const OfWindow settledSlowest = [](const WindowRun& run) { return run.settled.slowest; };
    const OfWindow peak = [](const WindowRun& run) { return run.peak; };

    const double bareStart = medianOf(bare, start);
    const double barePanning = medianOf(bare, panningCpu);
    const double bareSettled = medianOf(bare, settledCpu);
    const double barePeak = medianOf(bare, peak);
    const double bareSlowest = medianOf(bare, panningSlowest);
    fmt::print(
        "\nBare window, median of {}: first frame {:.3f} s after exec, CPU {} of a core from {} s to {} s and {} "
        "from {} s to {} s,\nslowest frame {}, peak memory {:.1f} MB\n\n",
        bare.size(), bareStart, percent(barePanning), panning.from.count(), panning.to.count(), percent(bareSettled),
        settled.from.count(), settled.to.count(), inMilliseconds(bareSlowest), barePeak);

    Verdicts verdicts(before.has_value());
    verdicts.header();
    verdicts.timesBare("exec to the title's first frame", ofGame(start), inSeconds, startLimit, bareStart);
    verdicts.timesBare("CPU, title with its popup, garden panning (2-5 s)", ofGame(panningCpu), percent,
                       cpuLimits.titlePanning, barePanning);
    verdicts.timesBare("CPU, title with its popup, settled (8-11 s)", ofGame(settledCpu), percent,
                       cpuLimits.titleSettled, bareSettled);
    verdicts.timesBare("CPU, title without the popup, settled (8-11 s)", withoutPopup(settledCpu), percent,
                       cpuLimits.titleWithoutPopup, bareSettled);
    verdicts.timesBare("CPU, the house's first-launch tour", ofScenes("cpu tour"), percent, cpuLimits.tour,
                       barePanning);
    verdicts.timesBare("CPU, house after its tour", ofScenes("cpu house"), percent, cpuLimits.house, barePanning);
    verdicts.timesBare("CPU, chair's painting during a stroke", ofScenes("cpu stroke"), percent, cpuLimits.stroke,
                       barePanning);
    verdicts.timesBare("CPU, the bicycle in play", ofScenes("cpu bicycle"), percent, cpuLimits.bicycle, barePanning);
    verdicts.timesBare("CPU, a still screen (the chair's painting)", ofScenes("cpu still"), percent, cpuLimits.still,
                       barePanning);
    verdicts.timesBare("peak memory (VmHWM)", ofGame(peak), inMegabytes, memoryLimit, barePeak);
    const auto tours = [&](const BuildRuns& runs) {
        return fmt::format("{:.1f} -> {:.1f} MB", toured(runs, "resident 1"), toured(runs, "resident 2"));
    };
    const double afterFirst = toured(now, "resident 1");
    const double afterSecond = toured(now, "resident 2");
    verdicts.line("resident after the first and second tour", tours(now),
                  before ? std::optional(tours(*before)) : std::nullopt, 0, fmt::format("+{:.0f} MB", growthAllowed), 0,
                  afterFirst > 0 && afterSecond <= afterFirst + growthAllowed);
    verdicts.atMost("slowest frame, title panning", ofGame(panningSlowest), inMilliseconds, slowestFrameLimit,
                    bareSlowest);
    verdicts.atMost("slowest frame, title settled", ofGame(settledSlowest), inMilliseconds, slowestFrameLimit,
                    bareSlowest);
    verdicts.atMost("slowest frame, title without the popup", withoutPopup(settledSlowest), inMilliseconds,
                    slowestFrameLimit, bareSlowest);
    for (const auto& [key, what] : {std::pair{"tour", "the house's tour"},
                                    {"house", "house after its tour"},
                                    {"stroke", "chair's painting during a stroke"},
                                    {"bicycle", "the bicycle in play"},
                                    {"still", "a still screen"}}) {
        verdicts.atMost(fmt::format("slowest frame, {}", what), ofScenes(fmt::format("slowest {}", key)),
                        inMilliseconds, key == std::string_view("tour") ? slowestTourFrameLimit : slowestFrameLimit,
                        bareSlowest);
    }

    drawingTable(now, before);

    fmt::print("\nThe title's first frame beside its look {} s later (medians): {} of the pixels differ, but the title "
               "moves:\n{} of them change in the {} s after that. Of the pixels that hold still then, {} differ in "
               "the first frame.\n",
               lookAt.count(), besideBefore(ofGame([](const WindowRun& run) { return run.firstToSettled; }), percent),
               besideBefore(ofGame([](const WindowRun& run) { return run.settledToLater; }), percent),
               (laterLookAt - lookAt).count(),
               besideBefore(ofGame([](const WindowRun& run) { return run.firstToSettledWhereStill; }), percent));

    fmt::print("\nFor information, from the runs of the scenes{}:\n", before ? ", before -> after (ratio)" : "");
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
    if (!opens.empty())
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
    const auto games = [&](OfWindow field, double scale, int decimals, bool popup = true) {
        std::string text = fmt::format("bare{}", eachRun(bare, field, scale, decimals));
        if (before)
            text +=
                fmt::format("  before{}", eachRun(popup ? before->game : before->withoutPopup, field, scale, decimals));
        return text +
               fmt::format("  {}{}", nowName, eachRun(popup ? now.game : now.withoutPopup, field, scale, decimals));
    };
    fmt::print("  first frame, s:                      {}\n", games(start, 1, 3));
    fmt::print("  CPU panning, % of a core:            {}\n", games(panningCpu, 100, 1));
    fmt::print("  CPU settled, %:                      {}\n", games(settledCpu, 100, 1));
    fmt::print("  CPU settled without the popup, %:    {}\n", games(settledCpu, 100, 1, false));
    fmt::print("  slowest frame panning, ms:           {}\n", games(panningSlowest, 1000, 1));
    fmt::print("  slowest frame settled, ms:           {}\n", games(settledSlowest, 1000, 1));
    fmt::print("  slowest frame without the popup, ms: {}\n", games(settledSlowest, 1000, 1, false));
    fmt::print("  peak memory, MB:                     {}\n", games(peak, 1, 1));
    for (const char* key : {"cpu tour", "cpu house", "cpu stroke", "cpu bicycle", "cpu still", "slowest tour",
                            "slowest house", "slowest stroke", "slowest bicycle", "slowest still"}) {
        const bool cpu = std::string_view(key).starts_with("cpu");
        const double scale = cpu ? 100 : 1000;
        const std::string label = fmt::format("{}, {}:", key, cpu ? "%" : "ms");
        if (before)
            fmt::print("  {:<36} before{}  after{}\n", label, eachRun(before->scenes, key, scale, 1),
                       eachRun(now.scenes, key, scale, 1));
        else
            fmt::print("  {:<36}{}\n", label, eachRun(now.scenes, key, scale, 1));
    }
    return verdicts.allWithin() ? 0 : 1;
}

/// With `against`, the game and the scenes of that build folder run before this build's in each round.
int benchmarkAll(int runs, const std::optional<fs::path>& against) {
    stopOnSignals();
    const int cores = usableCores();
    fmt::print("{} cores that it may use; load average {} at the start\n", cores, loadAverage());
    const char* threads = std::getenv("LP_NUM_THREADS");
    fmt::print("The software renderer's threads (LP_NUM_THREADS): {}\n", threads ? threads : "unset, one a core");
    fmt::print("{} runs each of the bare window, the game with the reward popup and without, and the scenes, in turn, "
               "on a\nprivate Xvfb; each with an empty Mesa shader cache (a fresh MESA_SHADER_CACHE_DIR), a fresh "
               "XDG_DATA_HOME\nand SDL_AUDIODRIVER=dummy\n",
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
    // The 1-minute load average after each program's run and at the end, to tell a busy machine from a slow game.
    std::vector<double> loads;
    const auto readLoad = [&loads] {
        if (const auto load = oneMinuteLoad(readFile("/proc/loadavg")))
            loads.push_back(*load);
    };
    std::vector<WindowRun> bareRuns;
    BuildRuns now;
    std::optional<BuildRuns> before;
    if (against)
        before.emplace();
    for (int run = 1; run <= runs; ++run) {
        const auto runFolder = [&](std::string_view what) { return folder.path() / fmt::format("{}-{}", what, run); };
        // As on a later launch of the same day, whose title shows no popup.
        const auto rewardTaken = [&](std::string_view what) {
            fs::path given = runFolder(what);
            takeTodaysReward(gameDataIn(given));
            return given;
        };
        bareRuns.push_back(measureWindow(display, bareWindow, runFolder("bare")));
        readLoad();
        if (against) {
            before->game.push_back(measureWindow(display, game(*against), runFolder("before-game")));
            readLoad();
        }
        now.game.push_back(measureWindow(display, game(myFolder()), runFolder("game")));
        readLoad();
        if (against) {
            before->withoutPopup.push_back(measureWindow(display, game(*against), rewardTaken("before-no-popup")));
            readLoad();
        }
        now.withoutPopup.push_back(measureWindow(display, game(myFolder()), rewardTaken("no-popup")));
        readLoad();
        if (against) {
            before->scenes.push_back(measureScenes(display, *against, runFolder("before-scenes"), run == 1));
            readLoad();
        }
        now.scenes.push_back(measureScenes(display, myFolder(), runFolder("scenes"), run == 1));
        readLoad();
        fmt::print("run {} of {} done\n", run, runs);
        std::fflush(stdout);
    }
    const int verdict = report(bareRuns, now, before);
    fmt::print("\nLoad average {} at the end\n", loadAverage());
    readLoad();
    if (tooBusyToJudge(loads, cores)) {
        fmt::print("The load averaged {:.1f} during the runs, above the {} cores that it may use: on a machine so busy "
                   "the figures cannot be held to limits\n",
                   meanLoad(loads), cores);
        return 2;
    }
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
