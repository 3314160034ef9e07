/*
 * Fills the workshop with furniture, robots and two unseen wanderers, and waits for taps and for
 * finished tasks. A tap goes to the first thing that holds it: the face, then the robots or tool
 * box, which choose a task, and last the furniture, which only plays a short effect. Each
 * furniture effect locks touches for a moment. The check for finished tasks runs on every frame
 * until it has had something to celebrate.
 */
#include "Classes/screens/hubs/phase_23.h"

#include "Classes/frame/Object_Effects.h"
#include "Classes/screens/house/RoomEffects.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace wobbly {
namespace {

using namespace furnishings::workshop;

constexpr GridPoint firstRobot{900, 150};
constexpr GridPoint photoPlace{87, 720};
constexpr double flightSeconds = 10.5;
/// The first tap turns the face sad; these are its opacities after the next ones.
constexpr int faceFading[] = {200, 150, 100, 50, 0};

// Both goals are drawn when the action is built, so repeating it alone would shuttle between the
// same two points. bird_ani() is scheduled at the length of one flight and builds a new action
// with new goals each time. Drawing x in its own statement fixes the order of the dice, which
// function arguments would leave open.
Action wander() {
    const auto flight = [] {
        const int x = dice().between(100, 900);
        return moveTo(flightSeconds, grid(x, dice().between(350, 680)));
    };
    return repeatForever(sequence({flight(), flight()}));
}

// Frames 1, 2, 3 and then 3, 2, 1 at 0.1 s each make a wing beat of 0.6 s.
Action flap() {
    const auto frames = [](int first, int last) {
        return animate(numberedFrames("view_23_bird_ani0{}.png", first, last), 0.1);
    };
    return repeatForever(sequence(frames(1, 3), frames(3, 1)));
}

// Two halves of 0.5 s, which together match the one-second lock in tapFurniture().
Action shrinkAndGrow() {
    return sequence(eased(Ease::exponentialInOut, scaleTo(0.5, gridScale * 0.8)),
                    eased(Ease::exponentialInOut, scaleTo(0.5, gridScale)));
}

} // namespace

void phase_23::buildRoom() {
    addFurniture();
    dropTools(*this);
    robots_ = add(make<Robots>(firstRobot), Robots::layerZ);
    addWanderers();
    addGoldStar(Task::machines);
    addGoldStar(Task::toolKit);
    lockTouches(0.5);
    schedule(&phase_23::check_view);
}

void phase_23::addFurniture() {
    addProp(*this, {room5_bg, gridCentre});
    addProps(*this, fixtures);
    addProp(*this, {"view_23_bg-ipad-02.png", gridCentre});
    for (const Prop& thing : onShelves)
        onShelves_.push_back(addProp(*this, thing));
    door_ = addProp(*this, door);
    fan_ = addProp(*this, fan);
    addProp(*this, light);
    stepladder_ = addProp(*this, stepladder);
    photo_ = addProp(*this, photo);
    photo_->setPosition(photoPlace);
    addProps(*this, {{photoHook, {"view_23_bg_table.png", bench.at}}});
    toolBox_ = addProp(*this, toolBox);
}

void phase_23::addWanderers() {
    face_ = addProp(*this, {.picture = "view_23_happy.png", .at = {100, 350}, .z = starsZ, .scale = {0, 0}});
    bird_ = addProp(*this, {"view_23_bird_ani01.png", {650, 650}, starsZ});
    face_->setOpacity(0);
    bird_->setOpacity(0);
    schedule(&phase_23::bird_ani, flightSeconds, 0.1);
}

void phase_23::bird_ani() {
    face_->runAlone(wander());
    bird_->runAlone(wander());
    // Added with run() so that the wings beat along with the flight started above.
    bird_->run(flap());
}

void phase_23::check_view() {
    // Both results are stored before the test below. Calling celebrate() inside the || would skip
    // the second task whenever the first had just been finished.
    const bool toolKit = celebrate(Task::toolKit);
    const bool machines = celebrate(Task::machines);
    if (celebrateRoom() || toolKit || machines)
        unschedule(&phase_23::check_view);
}

void phase_23::touchBegan(Vec2 point) {
    if (face_->contains(point))
        tapFace();
    else if (std::ranges::any_of(robots_->containers(), [point](const Layer* robot) { return robot->contains(point); }))
        chooseTask(Task::machines);
    else if (toolBox_->contains(point))
        chooseTask(Task::toolKit);
    else
        tapFurniture(point);
}

// The first tap only changes the picture. The second finds faceTaps_ at 1 and sets 200, the sixth
// finds 5 and sets 0; later taps are counted but change nothing.
void phase_23::tapFace() {
    if (faceTaps_ == 0)
        face_->setPicture("view_23_sad.png");
    else if (faceTaps_ <= std::size(faceFading))
        face_->setOpacity(faceFading[faceTaps_ - 1]);
    ++faceTaps_;
}

void phase_23::tapFurniture(Vec2 point) {
    const auto touched = [point](const Sprite* thing) { return thing->contains(point); };
    if (touched(door_)) {
        Object_Effects::Effect_Random_withtag(*door_, TapEffect::squash);
        lockTouches(1);
    } else if (touched(photo_)) {
        Object_Effects::Effect_Random_withtag(*photo_, TapEffect::tilt);
        lockTouches(1.2);
    } else if (touched(stepladder_)) {
        // The jump's goal is the ladder's own place, so it hops on the spot and ends there even if
        // it was tapped before.
        stepladder_->runAlone(jumpTo(0.5, stepladder.at, gridX(75), 1));
        lockTouches(0.5);
    } else if (touched(fan_)) {
        Object_Effects::Effect_Random_withtag(*fan_, TapEffect::squash);
        lockTouches(1);
    } else if (const auto thing = std::ranges::find_if(onShelves_, touched); thing != onShelves_.end()) {
        (*thing)->runAlone(shrinkAndGrow());
        lockTouches(1);
    }
}

} // namespace wobbly
