/*
 * Turns finger paths, waits and looks at the screen into steps of a rehearsed game. Slides and
 * circles are cut into single moves by the frame rate, so a long gesture lasts about the same time
 * at 30 frames a second as at 60. Lookups filter the sprites' boxes, and the middle of the first
 * one left is where a tap or drag goes. The destructor makes the last checks.
 */
#include "tests/support/Player.h"

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"

#include <algorithm>

namespace wobbly {
namespace {

constexpr Rect wholeGrid{0, 0, 1024, 768};

Vec2 units(GridPoint point) {
    return {point.x, point.y};
}

} // namespace

namespace {
Options withCheckedFrames(Options options) {
    options.checksFrames = true;
    return options;
}
} // namespace

Player::Player(const Options& options)
    : Player(withCheckedFrames(options), std::make_shared<std::vector<std::string>>()) {}

// The base is built before log_, so its callback holds its own pointer to the list and can take
// lines while log_ does not exist yet.
Player::Player(const Options& options, std::shared_ptr<std::vector<std::string>> log)
    : Rehearsal(options, [log](LogLevel, std::string_view line) { log->emplace_back(line); }), log_(std::move(log)) {}

// EXPECT, as ASSERT cannot be used in a destructor; a stale frame does not hide a missing
// resource.
Player::~Player() {
    EXPECT_THAT(staleFrames(), IsEmpty()) << "frames that showed what a whole frame would not";
    if (!missingExpected_) {
        EXPECT_THAT(missing(), IsEmpty());
    }
}

void Player::slideTo(GridPoint point, float speed, int finger) {
    const GridPoint from = fingerAt(finger);
    // At least one move, so that a short slide still arrives. 450 units at speed 900 and 60 frames
    // a second make 30 moves, the last exactly on the point.
    const int frames = std::max(1, static_cast<int>(distance(units(from), units(point)) / speed * fps()));
    for (int i = 1; i <= frames; ++i)
        move(lerp(from, point, static_cast<float>(i) / frames), finger);
}

void Player::drag(GridPoint from, GridPoint to, float speed) {
    down(from);
    slideTo(to, speed);
    up();
}

void Player::circle(GridPoint centre, float degrees, float degreesPerSecond, int finger) {
    const Vec2 arm = Vec2(fingerAt(finger)) - centre;
    const int frames = std::max(1, static_cast<int>(std::abs(degrees) / degreesPerSecond * fps()));
    for (int i = 1; i <= frames; ++i) {
        // Angles grow anticlockwise, so subtracting turns clockwise. Measuring from the first arm
        // keeps rounding errors from adding up.
        const float angle = arm.angle() - radians(degrees * i / frames);
        move(centre + Vec2{std::cos(angle), std::sin(angle)} * arm.length(), finger);
    }
}

bool Player::waitUntil(const std::function<bool()>& condition, double seconds) {
    // Asks before each frame, so a condition that already holds costs no time. It is asked again
    // at the return, so asking must not change its answer.
    for (long frames = std::lround(seconds * fps()); frames > 0 && !condition(); --frames)
        frame();
    return condition();
}

bool Player::waitForScene(std::string_view name, double seconds) {
    return waitUntil([&] { return scene() == name && director().acceptsInput(); }, seconds);
}

std::vector<Rect> Player::onScreen(std::string_view picture) const {
    std::vector<Rect> boxes = where(picture);
    // One unit in from the edges: a box that ends at x = 0.5 counts as off the screen.
    constexpr Rect inside{wholeGrid.left + 1, wholeGrid.bottom + 1, wholeGrid.right - 1, wholeGrid.top - 1};
    std::erase_if(boxes, [&](const Rect& box) { return !box.intersects(inside); });
    return boxes;
}

GridPoint Player::find(std::string_view picture) const {
    const std::vector<Rect> boxes = onScreen(picture);
    if (boxes.empty()) {
        // FAIL() needs a function without a result; the failure stops the test all the same.
        [&] { FAIL() << picture << " is not on the screen of " << scene(); }();
        return {};
    }
    return {boxes.front().centre().x, boxes.front().centre().y};
}

std::vector<std::string> Player::texts() const {
    std::vector<std::string> texts;
    for (const Label* label : shownNodes<Label>()) {
        if (label->opacity() > 0 && label->windowBox().intersects(Rect::of(window)))
            texts.push_back(label->text());
    }
    return texts;
}

bool Player::sparkling(std::string_view file) const {
    return std::ranges::any_of(shownNodes<ParticleSystem>(), [&](const ParticleSystem* system) {
        return system->file() == file && system->particleCount() > 0;
    });
}

Color Player::pixel(GridPoint point) {
    return colorAt(screen(), point);
}

void Player::shot(std::string_view name) {
    if (const char* folder = std::getenv("WOBBLY_SHOTS")) {
        // A playthrough runs at several frame rates side by side, and they must not write one file.
        const std::string rate = fps() == Options{}.fps ? "" : fmt::format("@{}", fps());
        EXPECT_TRUE(screen().savePng(fmt::format("{}/{}{}.png", folder, name, rate)));
    }
}

Color colorAt(const Image& screen, GridPoint point) {
    // Rows count from the top, grid y from the bottom: in a 1024 by 768 picture (512, 192) is
    // column 512, row 576. At y = 0 the row would be 768, and the clamp makes it 767.
    const int column = static_cast<int>(point.x / wholeGrid.width() * screen.width);
    const int row = static_cast<int>((1 - point.y / wholeGrid.height()) * screen.height);
    return screen.at(std::clamp(column, 0, screen.width - 1), std::clamp(row, 0, screen.height - 1));
}

} // namespace wobbly
