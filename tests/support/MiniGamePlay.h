#pragma once

#include "Classes/minigames/MatchingRules.h"
#include "Classes/minigames/SlideRules.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Player.h"

/// The six mini-games, played by touches and by what is on the screen.
namespace wobbly {

/// From the help to the result, as well as a clever child can. That is nearly always enough for the coins.
void playMiniGame(Player& play, MiniGame miniGame);

/// What all the games share.
namespace minigames {

/// Taps the help away and sits through the countdown.
void begin(Player& play);
/// Returns when play has just started.
void sitThroughCountdown(Player& play);
/// Calls `turn`, then runs a frame, until the result shows. The test stops if it never does.
void playToTheEnd(Player& play, const std::function<void()>& turn);
bool finished(const Player& play);
/// From the pause screen or the result.
void quit(Player& play);
/// The numbers on the panel.
int timeLeft();
int score();

} // namespace minigames

namespace cyclist {

float riderY(const Player& play);
std::vector<Rect> hurdles(const Player& play);
/// Presses at most one button: away from a hurdle, or else towards a prize.
void steer(Player& play);
/// Presses at most one button, towards the next hurdle.
void ram(Player& play);

} // namespace cyclist

namespace archer {

std::vector<Rect> balloons(const Player& play);
/// Taps straight on the highest balloon in view, about every two thirds of a second.
void popUntil(Player& play, int points);

} // namespace archer

namespace gunner {

std::vector<Rect> jellies(const Player& play);
/// Taps the lowest jelly, and takes half a second over it.
void tapAJelly(Player& play);

} // namespace gunner

namespace slider {

slide::Cell boo(const Player& play);
/// Which layout is on the ice, told by its drums.
int layoutSeen(const Player& play);
void swipe(Player& play, slide::Direction direction);
/// One swipe along the shortest way over the star, if there is a way. Returns whether Boo crossed it.
bool chaseStar(Player& play);

} // namespace slider

namespace matcher {

inline constexpr std::string_view blockPicture = "charecter1 (2).png";
inline constexpr matching::Reach settledReach{42, 34.5};

struct Group {
    Vec2 at;
    int size = 0;
};

std::vector<matching::Block> pile();
/// The group round each block.
std::vector<Group> groups();
Group largest();
/// Lets the pile settle and taps its largest group. Returns false if there was none to tap.
bool tapAGroup(Player& play);

} // namespace matcher

namespace adder {

inline constexpr std::string_view cratePicture = "Iphone_Color_box1.png";

struct Numbered {
    const Sprite* sprite;
    int number;
};

std::vector<Numbered> crates();
int target();
/// Returns just after the last tap.
void makeTarget(Player& play);
/// Also waits for the next target.
void solveASum(Player& play);

} // namespace adder
} // namespace wobbly
