/*
 * Plays the game with random touches from up to five fingers. In each round of playFor, fidget
 * queues touches and key presses, a mishap may strike, and then one frame of uneven length runs.
 * The choices are drawn from one seeded generator, so an added, removed or reordered draw changes
 * what a given seed plays.
 */
#include "tests/game/Toddler.h"

#include "engine/input/Input.h"
#include "engine/scene/Menu.h"

#include <algorithm>
#include <cmath>

namespace wobbly {
namespace {

constexpr Rect wholeWindow = Rect::of(window);

/// Finger 0 is left to the scripted child.
int idOf(int number) {
    return number + 1;
}

Vec2 onGlass(Vec2 point) {
    // A drag or circle may aim past the edge, but a real finger cannot leave the glass.
    return {std::clamp(point.x, 0.0F, window.width), std::clamp(point.y, 0.0F, window.height)};
}

bool onBackButton(Vec2 point) {
    return std::ranges::any_of(shownNodes<MenuItem>(), [point](const MenuItem* button) {
        return button->picture() == "setting_menu.png" && button->windowBox().contains(point);
    });
}

} // namespace

void Toddler::changeMood() {
    constexpr int rests[] = {2, 6, 20, 60};
    // The draw comes before the check of staying_, so staying does not shift the random numbers
    // that follow.
    mood_ = {.fingers = random_.between(1, 5),
             .rest = rests[random_.below(std::size(rests))],
             .seeksWayOut = oneIn(4) && !staying_};
}

void Toddler::stay() {
    staying_ = true;
    // The present mood may already seek the way out, so waiting for the next change would be too
    // late.
    mood_.seeksWayOut = false;
}

void Toddler::fidget() {
    // Goes over all the fingers, not just the mood's number: after a change to a calmer mood,
    // those still down have to be moved and lifted too.
    for (int number = 0; number < std::ssize(fingers_); ++number) {
        Finger& finger = fingers_[number];
        if (finger.down)
            moveOn(number);
        else if (number < mood_.fingers && oneIn(mood_.rest))
            putDown(number);
        // Also reached by a finger put down just now, so a tap with a lifetime of 0 goes down and
        // up before the same frame.
        if (finger.down && finger.age >= finger.lifetime)
            lift(number);
    }
    // A loop, so the key can be pressed more than once before a frame. At a rest of 2 each try has
    // a chance of 1 in 40.
    while (mood_.seeksWayOut && oneIn(20 * mood_.rest))
        input().pressBackKey();
}

double Toddler::playFor(double seconds, const std::function<bool()>& enough) {
    constexpr double frameTimes[] = {1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 30, 1.0 / 30, 0.001, 0.023, 0.05};
    double passed = 0;
    while (passed < seconds && !enough()) {
        if (oneIn(200))
            changeMood();
        fidget();
        sufferMishaps();
        // Now and then a frame has no length at all, or stalls for 0.2 or 0.4 seconds.
        const double step = oneIn(500) ? random_.below(3) * 0.2 : frameTimes[random_.below(std::size(frameTimes))];
        play_.frame(step);
        // A stall counts for no more than the longest step.
        passed += std::min(step, Director::longestStep);
    }
    // No touch may stay down for whoever uses the player next.
    letGo();
    return passed;
}

void Toddler::letGo() {
    for (int number = 0; number < std::ssize(fingers_); ++number) {
        if (fingers_[number].down)
            lift(number);
    }
}

Vec2 Toddler::pointIn(const Rect& box) {
    return onGlass(box.centre() + Vec2{random_.swing() * box.width(), random_.swing() * box.height()} / 2);
}

Vec2 Toddler::somethingToTouch() {
    // With the window in it the list is never empty, so the draw below has something to pick.
    std::vector<Rect> things{wholeWindow};
    // Drawn once before the walk, so one rule holds for the whole scene.
    const bool buttonsOnly = oneIn(5);
    // Also what is hidden: a box answers a touch whether or not it shows.
    director().runningScene()->forEachNode([&](const Node& node) {
        if (!(buttonsOnly ? dynamic_cast<const MenuItem*>(&node) : dynamic_cast<const Sprite*>(&node)))
            return;
        if (const Rect box = node.windowBox(); wholeWindow.contains(box.centre()))
            things.push_back(box);
    });
    const Rect& thing = oneIn(6) ? wholeWindow : things[random_.below(static_cast<int>(things.size()))];
    return oneIn(3) ? thing.centre() : pointIn(thing);
}

void Toddler::putDown(int number) {
    Finger& finger = fingers_[number];
    // What was fun once is fun again.
    const Vec2 from = oneIn(5) ? fingers_[random_.below(mood_.fingers)].from : somethingToTouch();
    // The finger stays up and may try elsewhere in a later frame.
    if (!mood_.seeksWayOut && onBackButton(from))
        return;
    // A tap stays in place for at most 3 frames. The range of the other strokes must match the
    // number of values in Stroke, and their lifetime starts at 2, which keeps the division for a
    // drag away from 0.
    const bool tap = oneIn(2);
    finger = {.down = true,
              .stroke = tap ? Stroke::press : static_cast<Stroke>(random_.below(5)),
              .from = from,
              .to = somethingToTouch(),
              .at = from,
              .lifetime = tap ? random_.below(4) : random_.between(2, oneIn(4) ? 200 : 40),
              .pace = 0.4F * random_.swing()};
    input().touchDown(idOf(number), from);
}

void Toddler::moveOn(int number) {
    Finger& finger = fingers_[number];
    const auto age = static_cast<float>(++finger.age);
    const Vec2 way = finger.to - finger.from;
    const float angle = age * finger.pace;
    switch (finger.stroke) {
    case Stroke::press: return;
    // With a lifetime of 4 the finger covers a quarter of the way each frame and arrives just
    // before it is lifted.
    case Stroke::drag: finger.at = finger.from + way * (age / static_cast<float>(finger.lifetime)); break;
    // The sine also turns negative, so the finger rubs to both sides of its start.
    case Stroke::scrub: finger.at = finger.from + way * std::sin(angle); break;
    // Taking 1 from the cosine puts angle 0 at the starting point, so the circle begins without a
    // leap.
    case Stroke::circle: finger.at = finger.from + Vec2{std::cos(angle) - 1, std::sin(angle)} * way.length() / 8; break;
    case Stroke::jump: finger.at = oneIn(4) ? somethingToTouch() : finger.at; break;
    }
    finger.at = onGlass(finger.at);
    input().touchMove(idOf(number), finger.at);
}

void Toddler::lift(int number) {
    fingers_[number].down = false;
    // Some touches end as the system would end them, by a cancel instead of a release.
    if (oneIn(12))
        input().touchCancel(idOf(number));
    else
        input().touchUp(idOf(number), fingers_[number].at);
}

void Toddler::sufferMishaps() {
    if (oneIn(600)) {
        play_.engine().enterBackground();
        // One frame is asked for while the game is in the background.
        play_.frame();
        play_.engine().enterForeground();
    }
    if (oneIn(6000))
        play_.loseContext();
    // Draws once more without a step in between.
    if (oneIn(800))
        director().draw();
}

} // namespace wobbly
