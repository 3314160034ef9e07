/*
 * Turns one line of a script into an action on a Rehearsal and a one-line answer. The line is cut
 * into words, parse() checks and converts all the arguments and packs the action into a Step, and
 * the Step runs only once nothing is left of the line. A line that is wrong in its wording
 * therefore changes nothing in the game. Both stages report failure by throwing, and runCommand()
 * turns the exception into the answer. A Step may hold views into the line and a reference to the
 * Rehearsal, so it must not outlive the call.
 */
#include "tools/rehearse/Commands.h"

#include "engine/core/Store.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"
#include "tools/rehearse/SceneTable.h"
#include "tools/rehearse/StateTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <utility>

namespace rehearse {
namespace {

/// The words of a line, taken one after another.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) { skipBlanks(); }

    // For the last word the search finds no blank and gives npos, which take() cuts down to what
    // is left.
    std::string_view word() { return take(rest_.find_first_of(blanks)); }
    /// A file name, which may hold spaces.
    std::string_view rest() { return take(rest_.find_last_not_of(blanks) + 1); }
    int integer() { return parseNumber(word(), INT_MIN, INT_MAX); }
    // The braces make the two reads happen from left to right, so x is taken before y.
    GridPoint point() { return {parseNumber(word(), -1e6f, 1e6f), parseNumber(word(), -1e6f, 1e6f)}; }
    // The finger is optional and must come last: "down 3 4" is finger 0, "down 3 4 1" is finger 1.
    int finger() { return rest_.empty() ? 0 : parseNumber(word(), 0, 99); }
    void finish() const {
        if (!rest_.empty())
            throw std::invalid_argument(fmt::format("unexpected '{}'", rest_));
    }

private:
    static constexpr std::string_view blanks = " \t\r";

    // Between calls rest_ is either empty or starts with a non-blank, so a word is never empty.
    // Both the constructor and this method restore that with skipBlanks().
    std::string_view take(std::size_t length) {
        if (rest_.empty())
            throw std::invalid_argument("an argument is missing");
        const std::string_view taken = rest_.substr(0, length);
        // The size of the piece is used and not `length`, which may be npos: removing more than
        // there is would be undefined.
        rest_.remove_prefix(taken.size());
        skipBlanks();
        return taken;
    }
    // With nothing but blanks left the search gives npos, and the minimum then empties the view.
    void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks), rest_.size())); }

    // A view into the caller's line, as are the words handed out, so the line must outlive them
    // all.
    std::string_view rest_;
};

std::string joined(const std::vector<std::string>& items) {
    return fmt::format("{}", fmt::join(items, ";"));
}

StateVariable variable(std::string_view name) {
    if (auto found = findStateVariable(name))
        return *found;
    throw std::invalid_argument(fmt::format("no variable '{}'", name));
}

engine::SceneFactory scene(std::string_view name) {
    // The two calls give separate spans, but over the same static table, so their iterators can be
    // compared.
    if (const auto found = std::ranges::find(allScenes(), name, &NamedScene::name); found != allScenes().end())
        return found->make;
    throw std::invalid_argument(fmt::format("no scene '{}'", name));
}

// Each box is written as centre x, centre y, width and height: one from (10, 20) to (30, 60) reads
// "20.0 40.0 20.0 40.0". If no sprite matches, the answer is empty, not an error.
std::string where(const Rehearsal& rehearsal, std::string_view picture) {
    std::vector<std::string> boxes;
    for (const engine::Rect& box : rehearsal.where(picture))
        boxes.push_back(
            fmt::format("{:.1f} {:.1f} {:.1f} {:.1f}", box.centre().x, box.centre().y, box.width(), box.height()));
    return joined(boxes);
}

std::string shot(Rehearsal& rehearsal, std::string_view path) {
    if (!rehearsal.screen().savePng(std::string(path)))
        throw std::runtime_error(fmt::format("cannot write {}", path));
    return "ok";
}

// Answers the average and the longest time of a frame in milliseconds: two frames of 4 and 8 ms
// give "6.00 8.00". `frames` must be at least 1, which parse() sees to, as the average divides by
// it.
std::string draw(Rehearsal& rehearsal, int frames) {
    using Clock = std::chrono::steady_clock;
    double total = 0;
    double worst = 0;
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        rehearsal.frame();
        rehearsal.draw();
        // Finishing belongs inside the timed span, so that work the renderer still has pending is
        // counted in this frame and not in the next.
        engine::renderer().finish();
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        total += milliseconds;
        worst = std::max(worst, milliseconds);
    }
    return fmt::format("{:.2f} {:.2f}", total / frames, worst);
}

using Step = std::function<std::string()>;

Step ok(std::function<void()> step) {
    return [step = std::move(step)] {
        step();
        return "ok";
    };
}

/// Reads a command's arguments, and returns the step that carries it out.
Step parse(Rehearsal& play, Words& words) {
    // The arguments are read in the captures, which are evaluated when the lambda is made, not
    // when it runs. Reading a word inside a lambda's body would come after the check for leftover
    // words.
    const std::string_view command = words.word();
    if (command == "wait")
        return ok([&, seconds = parseNumber(words.word(), 0.0, 1e6)] { play.wait(seconds); });
    if (command == "down" || command == "move") {
        // The point is read in a statement of its own, ahead of the finger, to keep the order of
        // the words on the line.
        const GridPoint point = words.point();
        const auto event = command == "down" ? &Rehearsal::down : &Rehearsal::move;
        return ok([&, event, point, finger = words.finger()] { (play.*event)(point, finger); });
    }
    if (command == "up")
        return ok([&, finger = words.finger()] { play.up(finger); });
    if (command == "tap")
        return ok([&, point = words.point()] { play.tap(point); });
    if (command == "back")
        return ok([&] { play.back(); });
    if (command == "open")
        return ok([&, make = scene(words.word())] { play.open(make); });
    if (command == "scene")
        return [&] { return play.scene(); };
    if (command == "get")
        return [get = variable(words.word()).get] { return std::to_string(get()); };
    if (command == "set") {
        // Only the setter is kept. It refers to the game's own field, so it outlasts the
        // StateVariable it is taken from.
        const auto set = variable(words.word()).set;
        return ok([set, value = words.integer()] { set(value); });
    }
    if (command == "load")
        return [key = words.word()] { return std::to_string(engine::store().getInt(key)); };
    if (command == "store") {
        const std::string_view key = words.word();
        return ok([key, value = words.integer()] {
            engine::store().setInt(key, value);
            engine::store().flush();
        });
    }
    // The picture is the whole rest of the line, so a name with spaces needs no quotes.
    if (command == "where")
        return [&, picture = words.rest()] { return where(play, picture); };
    // Asking empties the list: a second "heard" straight after the first gives an empty answer.
    if (command == "heard")
        return [&] { return joined(play.heard()); };
    if (command == "looping")
        return [&] { return joined(play.looping()); };
    if (command == "shot")
        return [&, path = words.rest()] { return shot(play, path); };
    if (command == "draw")
        return [&, frames = parseNumber(words.word(), 1, INT_MAX)] { return draw(play, frames); };
    throw std::invalid_argument(fmt::format("no command '{}'", command));
}

} // namespace

std::string runCommand(Rehearsal& rehearsal, std::string_view line) {
    try {
        Words words(line);
        const Step step = parse(rehearsal, words);
        // Must stand between parsing and running: "tap 3 4 5" answers "error: unexpected '5'" and
        // no tap takes place.
        words.finish();
        return step();
    } catch (const std::exception& failure) {
        return fmt::format("error: {}", failure.what());
    }
}

} // namespace rehearse
