#include "Classes/rooms/room4/Fish.h"

#include "Classes/rooms/room4/LoggedFrames.h"

#include <algorithm>

namespace wobbly {
namespace {

struct Species {
    std::string_view frames;
    int frameCount;
    /// As it is drawn, and as it first swims.
    bool facesLeft;
};

constexpr Species allSpecies[Fish::kinds] = {
    {"fish_1_ani_{}.png", 11, true},  {"fish_2_ani_{}.png", 11, true},  {"fish_3_ani_{}.png", 8, true},
    {"fish_4_ani_{}.png", 15, false}, {"fish_5_ani_{}.png", 12, false},
};

constexpr float leftTurn = gridX(270);
constexpr float rightTurn = gridX(900);
constexpr double secondsAcross = 5;
/// Where a fish's middle may be.
constexpr Rect water = gridRect(100, 80, 924, 360);

} // namespace

void Fish::swim() {
    const Species& species = allSpecies[kind_ - 1];
    const Action left = moveTo(secondsAcross, {leftTurn, position().y});
    const Action right = moveTo(secondsAcross, {rightTurn, position().y});
    run(repeatForever(loggedFrames(species.frames, species.frameCount)));
    run(repeatForever(species.facesLeft ? sequence(left, right) : sequence(right, left)));
    lastX_ = position().x;
    swimming_ = true;
    scheduleUpdate();
}

void Fish::stopSwimming() {
    stopActions();
    swimming_ = false;
    unscheduleUpdate();
}

void Fish::update(float) {
    // One that was dropped close to the glass swims away from it rather than jumps.
    const float x = std::clamp(position().x, water.left, std::max(water.right, lastX_));
    setPosition({x, std::clamp(position().y, water.bottom, water.top)});
    if (x != lastX_)
        setFlippedX((x < lastX_) != allSpecies[kind_ - 1].facesLeft);
    lastX_ = x;
}

} // namespace wobbly
