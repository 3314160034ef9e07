/*
 * Plays the mini-games by reading the nodes on screen and answering with taps and drags. What the
 * games share, such as the countdown, the clock, the score and the end, is in minigames, while the
 * other namespaces each find the pieces of one game and make moves in it. playMiniGame gets past
 * the countdown and hands the fitting move to playToTheEnd, which repeats it until the game is
 * over. A game can end in the middle of a move, so several moves ask for the end again after they
 * have waited.
 */
#include "tests/support/MiniGamePlay.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <set>

namespace wobbly {
namespace {

/// The first number that is shown with its middle in this part of the screen.
int numberIn(const Rect& area) {
    // A text counts only if it has nothing but digits: "12" does, "1:05" does not. No such text
    // can be negative, so -1 is free to mean that no number is shown.
    for (const Label* label : shownNodes<Label>()) {
        if (area.contains(label->windowBox().centre()) &&
            label->text().find_first_not_of("0123456789") == std::string::npos)
            return std::stoi(label->text());
    }
    return -1;
}

/// `where`, for the pictures that `pattern` names with "{}" counted from 1.
std::vector<Rect> whereNumbered(const Player& play, std::string_view pattern, int count) {
    // The boxes come grouped by picture, not by place, so callers pick the nearest or highest
    // themselves.
    std::vector<Rect> boxes;
    for (const std::string& picture : numberedFrames(pattern, 1, count))
        std::ranges::copy(play.where(picture), std::back_inserter(boxes));
    return boxes;
}

/// Waits, but not beyond the end of the game.
void takeTime(Player& play, double seconds) {
    // Running out of time is the usual outcome here, so the result is dropped.
    std::ignore = play.waitUntil([&] { return minigames::finished(play); }, seconds);
}

} // namespace

namespace minigames {

void begin(Player& play) {
    play.tap(gridCentre);
    sitThroughCountdown(play);
}

void sitThroughCountdown(Player& play) {
    // The picture is awaited first, so that the wait for touches cannot be met before the
    // countdown has come up.
    ASSERT_TRUE(play.waitUntil([&] { return play.sees("countDown4.png"); }, 5));
    ASSERT_TRUE(play.waitUntil([] { return director().runningScene()->layer().touchEnabled(); }, 1.3));
}

void playToTheEnd(Player& play, const std::function<void()>& turn) {
    // Counted in simulated seconds, so the speed of the computer does not matter. It is looked at
    // only between turns, and a game that is still running by then fails the check below.
    const double deadline = play.host().secondsSimulated + 300;
    while (!finished(play) && play.host().secondsSimulated < deadline) {
        turn();
        // Moves time on even when a turn did nothing, for instance with no jelly in sight.
        // Otherwise neither the end nor the deadline would come any nearer.
        play.frame();
    }
    ASSERT_TRUE(finished(play));
}

bool finished(const Player& play) {
    return play.sees("GameOver_Score.png");
}

void quit(Player& play) {
    play.tap({512, finished(play) ? 210 : 275});
}

int timeLeft() {
    return numberIn(gridRect(335, 710, 345, 720));
}

int score() {
    return numberIn(gridRect(530, 690, 630, 710));
}

} // namespace minigames

namespace cyclist {
namespace {

// Lanes are 150 high, counted from 240: a height of 300 gives 0, 390 gives 1 and 540 gives 2. The
// cast cuts towards zero, so heights just below 240 also count as lane 0.
int laneOf(float y) {
    return static_cast<int>((y - 240) / 150);
}

std::optional<int> laneOfNearest(std::vector<Rect> things) {
    // Things that end left of 180 are behind the rider, and those that start beyond 1024 are not
    // yet in view. The leftmost of the rest is the nearest.
    std::erase_if(things, [](const Rect& box) { return box.right < 180 || box.left > 1024; });
    if (things.empty())
        return std::nullopt;
    return laneOf(std::ranges::min(things, {}, &Rect::left).centre().y);
}

void headFor(Player& play, int lane) {
    // Moves at most one lane per call. A target two lanes away is reached over several turns, and
    // in the right lane nothing is tapped.
    if (const int by = lane - laneOf(riderY(play)))
        play.tapOn(by > 0 ? "L10_Up.png" : "L10_Down.png");
}

} // namespace

float riderY(const Player& play) {
    return play.find("Character (2).png").y;
}

std::vector<Rect> hurdles(const Player& play) {
    return whereNumbered(play, "L10_Hurdle_{}.png", 4);
}

void steer(Player& play) {
    const int lane = laneOf(riderY(play));
    const std::optional<int> blocked = laneOfNearest(hurdles(play));
    std::vector<Rect> prizes = play.where("L10_Watch.png");
    std::ranges::copy(play.where("L10_aRROW.png"), std::back_inserter(prizes));

    // Without a prize the rider means to stay in the lane. An empty `blocked` equals no lane, so
    // without a hurdle the wish stands.
    int wanted = laneOfNearest(prizes).value_or(lane);
    if (wanted == blocked)
        wanted = lane != blocked ? lane : lane == 1 ? 0 : 1;
    headFor(play, wanted);
}

// The reverse of steer: makes for the lane of the nearest hurdle, and does nothing while there is
// none.
void ram(Player& play) {
    if (const std::optional<int> lane = laneOfNearest(hurdles(play)))
        headFor(play, *lane);
}

} // namespace cyclist

namespace archer {

std::vector<Rect> balloons(const Player& play) {
    return whereNumbered(play, "balloon{}.png", 3);
}

void popUntil(Player& play, int points) {
    const auto done = [&] { return minigames::score() >= points || minigames::finished(play); };
    while (!done()) {
        std::vector<Rect> seen = balloons(play);
        std::erase_if(seen, [](const Rect& box) { return box.centre().y < 30 || box.centre().y > 620; });
        if (seen.empty()) {
            // Balloons can come into range only if time passes, so an empty sky still has to cost
            // a frame.
            play.frame();
            continue;
        }
        const Vec2 aim = std::ranges::max(seen, {}, &Rect::top).centre();
        play.tap({aim.x, aim.y + 30});
        // Gives the shot up to two thirds of a second, but stops early when the points are reached
        // or the game ends.
        std::ignore = play.waitUntil(done, 2.0 / 3);
    }
}

} // namespace archer

namespace gunner {

std::vector<Rect> jellies(const Player& play) {
    return whereNumbered(play, "jellie_{}.png", 11);
}

void tapAJelly(Player& play) {
    const std::vector<Rect> seen = jellies(play);
    if (seen.empty())
        return;
    // Takes the lowest jelly and aims 40 below its middle, held between 320 and 640. A middle at
    // 500 is tapped at 460, one at 340 at 320 and not 300.
    const Vec2 aim = std::ranges::min(seen, {}, &Rect::bottom).centre();
    play.tap({aim.x, std::clamp(aim.y - 40, 320.0F, 640.0F)});
    takeTime(play, 0.5);
}

} // namespace gunner

namespace slider {
namespace {

using namespace slide;

Cell cellAt(GridPoint point) {
    return {Get_Row_No(gridY(point.y)), Get_Col_No(gridX(point.x))};
}

// A product is zero or less when the star's row or column lies between the two ends or on one of
// them. From {2, 1} to {2, 7} a star at {2, 4} gives 0 and -9 and is passed; one at {3, 4} gives 1
// for the rows and is not.
bool passes(Cell from, Cell to, Cell star) {
    return (star.row - from.row) * (star.row - to.row) <= 0 &&
           (star.column - from.column) * (star.column - to.column) <= 0;
}

// A breadth-first search over the cells where a slide comes to rest. Every entry carries the first
// direction of its path, so the answer is the opening swipe of a way with the fewest swipes. It is
// empty if no slide passes the star.
std::optional<Direction> firstMove(const Layout& layout, Cell start, Cell star) {
    std::deque<std::pair<Cell, std::optional<Direction>>> open{{start, std::nullopt}};
    for (std::set<Cell> seen; !open.empty(); open.pop_front()) {
        const auto [from, first] = open.front();
        for (const Direction direction : {Direction::up, Direction::down, Direction::left, Direction::right}) {
            const Cell to = destination(layout, from, direction).value_or(from);
            if (passes(from, to, star))
                return first.value_or(direction);
            // A resting cell is queued only the first time it is reached, which also ends the
            // search when slides lead round in circles.
            if (seen.insert(to).second)
                open.emplace_back(to, first.value_or(direction));
        }
    }
    return std::nullopt;
}

} // namespace

Cell boo(const Player& play) {
    return cellAt(play.find("IMG_0094.png"));
}

// One drum is enough to tell the layouts apart: {2, 7} means 1 and {4, 6} means 2. Anything else
// counts as 3, even if no drum is seen.
int layoutSeen(const Player& play) {
    std::set<Cell> drums;
    for (const Rect& box : play.onScreen("Boo_Stop_Drum.png"))
        drums.insert(cellAt({box.centre().x, box.centre().y}));
    return drums.contains({2, 7}) ? 1 : drums.contains({4, 6}) ? 2 : 3;
}

void swipe(Player& play, Direction direction) {
    // Indexed by Direction, so the ends have to stay in the order up, down, left, right.
    constexpr GridPoint ends[] = {{512, 534}, {512, 234}, {362, 384}, {662, 384}};
    play.drag(gridCentre, ends[static_cast<int>(direction)]);
}

bool chaseStar(Player& play) {
    if (!play.sees("Boo_Star_1.png"))
        return false;
    const Cell from = boo(play);
    const Cell star = cellAt(play.find("Boo_Star_1.png"));
    if (const auto direction = firstMove(initialize_array(layoutSeen(play)), from, star)) {
        swipe(play, *direction);
        play.wait(0.3);
    }
    // Judged by where the slide really stopped, not by the plan. A swipe that only prepares a
    // later one returns false.
    return passes(from, boo(play), star);
}

} // namespace slider

namespace matcher {

std::vector<matching::Block> pile() {
    std::vector<matching::Block> blocks;
    for (const Sprite* sprite : shownNodes<Sprite>()) {
        if (sprite->picture() == blockPicture)
            blocks.push_back({sprite->position(), sprite->color()});
    }
    return blocks;
}

std::vector<Group> groups() {
    const std::vector<matching::Block> blocks = pile();
    std::vector<Group> found;
    found.reserve(blocks.size());
    // Each block gets an entry with the size of its whole group, so a group of four appears four
    // times.
    for (int i = 0; i < std::ssize(blocks); ++i)
        found.push_back({blocks[i].at, static_cast<int>(matching::groupOf(i, blocks, settledReach).size())});
    return found;
}

Group largest() {
    return std::ranges::max(groups(), {}, &Group::size);
}

bool tapAGroup(Player& play) {
    play.wait(0.5);
    // Blocks may still be on the move after half a second, so a pile without a match gets one more
    // second and is then read afresh.
    if (largest().size < matching::smallestMatch)
        play.wait(1);
    const Group group = largest();
    // The waits above can run past the end of the game. False means that nothing was tapped.
    if (minigames::finished(play) || group.size < matching::smallestMatch)
        return false;
    play.tap(group.at);
    return true;
}

} // namespace matcher

namespace adder {
namespace {

/// The visible sprites with this picture, and the numbers written on them.
std::vector<Numbered> read(std::string_view picture) {
    std::vector<Numbered> found;
    for (const Label* label : shownNodes<Label>()) {
        const auto* sprite = dynamic_cast<const Sprite*>(label->parent());
        if (sprite && sprite->picture() == picture)
            found.push_back({sprite, std::stoi(label->text())});
    }
    return found;
}

/// Three crates, or as many as are left, that add up to the target.
std::vector<Numbered> solution() {
    const std::vector<Numbered> all = crates();
    const int wanted = target();
    // Each bit of `choice` stands for one crate, so counting up tries every selection: 13 is 1101
    // in binary and takes crates 0, 2 and 3. Only those with three crates, or with all when fewer
    // are left, can be the answer. If none fits, the result is empty and makeTarget taps nothing.
    for (unsigned choice = 1; choice < 1U << all.size(); ++choice) {
        std::vector<Numbered> chosen;
        int sum = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if ((choice >> i & 1U) != 0) {
                chosen.push_back(all[i]);
                sum += all[i].number;
            }
        }
        if (chosen.size() == std::min<std::size_t>(3, all.size()) && sum == wanted)
            return chosen;
    }
    return {};
}

} // namespace

std::vector<Numbered> crates() {
    return read(cratePicture);
}

int target() {
    return read("sumon_target.png").at(0).number;
}

void makeTarget(Player& play) {
    for (const Numbered& crate : solution()) {
        play.wait(0.5);
        // Asked before each tap, because the game can end during the wait between two crates.
        if (!minigames::finished(play))
            play.tap(crate.sprite->position());
    }
}

void solveASum(Player& play) {
    makeTarget(play);
    takeTime(play, 1.2);
}

} // namespace adder

void playMiniGame(Player& play, MiniGame miniGame) {
    minigames::begin(play);
    minigames::playToTheEnd(play, [&] {
        switch (miniGame) {
        case MiniGame::slidingBlock: slider::chaseStar(play); break;
        case MiniGame::colourPile: matcher::tapAGroup(play); break;
        case MiniGame::bicycle: cyclist::steer(play); break;
        // No score reaches this goal, so popUntil comes back only when the game is over, and the
        // whole game is a single turn.
        case MiniGame::balloons: archer::popUntil(play, std::numeric_limits<int>::max()); break;
        case MiniGame::numberSum: adder::solveASum(play); break;
        case MiniGame::jellies: gunner::tapAJelly(play); break;
        }
    });
}

} // namespace wobbly
