/*
 * Runs the feeding of the fish. Opening swaps the closed tub for the open one, and moving that
 * starts a timer which hangs a pellet at its mouth each second. The next move lets the pellet
 * fall, and a second later a random fish is sent to eat it.
 */
#include "Classes/rooms/room4/FishFood.h"

#include "Classes/rooms/room4/TankStock.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

#include <utility>

namespace wobbly {
namespace {

constexpr int tubZ = 25;
constexpr int pelletZ = 19;
constexpr Vec2 toMouth = grid(-70, 0);
constexpr float lowestTub = gridY(384);
constexpr float sand = gridY(80);
constexpr double secondsToEat = 3.5;

} // namespace

FishFood::FishFood(Node& scene, GridPoint waiting, const TankStock& stock)
    : scene_(scene), stock_(stock), closedTub_(addProp(scene, {"view_20_close.png", waiting, tubZ})),
      openTub_(addProp(scene, {"view_20_open.png", {}, tubZ})) {
    park(*openTub_);
}

bool FishFood::open(Vec2 point) {
    if (!closedTub_->contains(point))
        return false;
    openTub_->setPosition(closedTub_->position());
    closedTub_->stopActions();
    park(*closedTub_);
    return true;
}

void FishFood::shakeAt(Vec2 point) {
    if (point.y >= lowestTub)
        openTub_->setPosition(point);
    // Started only when idle: scheduling anew on every move would keep putting off the next
    // pellet.
    if (!isScheduled(&FishFood::set_food))
        schedule(&FishFood::set_food, 1);
    if (Sprite* pellet = std::exchange(waitingPellet_, nullptr)) {
        pellet->run(moveTo(0.5, {pellet->position().x, sand}));
        // The fall takes 0.5 s, so the pellet lies on the sand when a fish is sent.
        after(1, [this, pellet] { food_eatting(*pellet); });
    }
}

void FishFood::putAway() {
    rest();
    park(*openTub_);
    if (waitingPellet_)
        std::exchange(waitingPellet_, nullptr)->removeFromParent();
}

void FishFood::set_food() {
    if (!waitingPellet_)
        waitingPellet_ = addProp(scene_, {"view_20_fish-food.png", openTub_->position() + toMouth, pelletZ});
}

// Unless all the fish swim, the pellet is left lying. The fish's move is added to its swimming,
// and the pellet goes when the move's time is up.
void FishFood::food_eatting(Sprite& pellet) const {
    if (!stock_.allFishSwim())
        return;
    playEffect("fish food.mp3");
    logDebug("image_food[set_tag_food]->getPositionX()=={:f}", pellet.position().x);
    logDebug("image_food[set_tag_food]->getPositionY()=={:f}", pellet.position().y);
    stock_.randomFish().run(moveTo(secondsToEat, pellet.position()));
    pellet.runAlone(sequence(delay(secondsToEat), removeSelf()));
}

} // namespace wobbly
