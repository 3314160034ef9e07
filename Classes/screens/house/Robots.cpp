/*
 * Builds four robots out of sprites and keeps them moving on timers. The parts of a robot sit in
 * one container layer, so an action on the container moves the whole robot, while hands, a head
 * and a mouth that move by themselves are also kept as pointers. The parts must exist before the
 * first timer fires, because the timer methods use those pointers unchecked.
 */
#include "Classes/screens/house/Robots.h"

#include "Classes/rooms/room5/RobotMoves.h"

#include <algorithm>

namespace wobbly {
namespace {

// Used both to place a robot and as the corner given to its rolling move, so the two cannot
// disagree. The first robot's corner comes from the constructor instead.
constexpr GridPoint corner2{616, 150};
constexpr GridPoint corner3{686, 88};
constexpr GridPoint corner4{320, 150};
// Anchors are fractions of a node's size: this one is the middle of the bottom edge, so a robot
// scaled about it keeps its feet on the floor.
constexpr Vec2 aboutFeet{0.5, 0};
constexpr Vec2 aboutCentre{0.5, 0.5};

constexpr std::string_view shutMouth = "machine4_mouth-off.png";
constexpr std::string_view openMouth = "machine4_mouth-on.png";

Sprite* addPart(Node& robot, std::string_view picture, GridPoint at, Vec2 anchor = aboutCentre) {
    return addProp(robot, {.picture = picture, .at = at, .anchor = anchor});
}

// The tyres turn for as long as they exist, one round in 1.5 seconds, whether or not the robot is
// rolling.
void addTyres(Node& robot, std::string_view picture, std::initializer_list<GridPoint> axles) {
    for (GridPoint axle : axles)
        addPart(robot, picture, axle)->run(repeatForever(rotateBy(1.5, 360)));
}

} // namespace

void Robots::init() {
    set_charter();
    // All four begin together after 0.1 second, then fall out of step because their intervals are
    // 8, 5, 6 and 3 seconds.
    constexpr double firstAfter = 0.1;
    schedule(&Robots::ani_machine1, 8, firstAfter);
    schedule(&Robots::ani_machine2, 5, firstAfter);
    schedule(&Robots::ani_machine3, 6, firstAfter);
    schedule(&Robots::ani_machine4, 3, firstAfter);
}

// Tests the container's box first, which counts even where nothing is drawn, then the boxes of its
// parts, so that a part reaching outside the container can be tapped too. The boxes are those in
// the window, so the point must be in window coordinates.
bool Robots::covers(Vec2 point) const {
    const auto holdsPoint = [point](const auto& node) { return node->windowBox().contains(point); };
    return std::ranges::any_of(children(), [&](const Ptr<Node>& robot) {
        return holdsPoint(robot) || std::ranges::any_of(robot->children(), holdsPoint);
    });
}

// Places inside a robot are measured within its container, so moving a corner shifts a whole robot
// without touching its parts.
void Robots::set_charter() {
    machineLayer1 = addContainer(firstCorner_, {150, 200}, aboutFeet);
    addPart(*machineLayer1, "machine1-sadow.png", {70, 60});
    addPart(*machineLayer1, "machine1_leg.png", {70, 60});
    addPart(*machineLayer1, "machine1_stomuch.png", {70, 125});
    addPart(*machineLayer1, "machine1_hand-R.png", {30, 198}, {0.9, 0.9});
    addPart(*machineLayer1, "machine1_hand-L.png", {102, 201}, {0.1, 0.9});
    addPart(*machineLayer1, "machine1_head.png", {65, 176});

    machineLayer2 = addContainer(corner2, {200, 250}, aboutFeet);
    addPart(*machineLayer2, "machine2_sadow.png", {100, 80});
    addPart(*machineLayer2, "machine2_body.png", {100, 110});
    addPart(*machineLayer2, "machine2_cap.png", {100, 180});
    // The anchors lie near the upper inner corners of the hands, so that they swing from the
    // shoulder and not about their middles.
    machine2LeftHand_ = addPart(*machineLayer2, "machine2_hand-L.png", {50, 130}, {0.9, 0.9});
    machine2RightHand_ = addPart(*machineLayer2, "machine2_hand-R.png", {150, 130}, {0.1, 0.9});
    addPart(*machineLayer2, "machine2_kanto.png", {102, 125});
    addTyres(*machineLayer2, "machine2_tyre.png", {{100, 15}, {70, 15}, {130, 15}});

    machineLayer3 = addContainer(corner3, {300, 300}, aboutCentre);
    addPart(*machineLayer3, "machine3_sadow.png", {150, 40});
    addTyres(*machineLayer3, "machine2_tyre.png", {{153, 15}, {85, 25}, {215, 25}});
    addPart(*machineLayer3, "machine3_body.png", {150, 110});
    machine3Head_ = addPart(*machineLayer3, "machine3_head.png", {150, 170}, {0.5, 0});
    addPart(*machineLayer3, "machine3_hand-L.png", {150, 240}, {1.3, 0.9});
    addPart(*machineLayer3, "machine3_hand-R.png", {225, 245}, {0.5, 1.5});

    machineLayer4 = addContainer(corner4, {280, 250}, aboutCentre);
    addPart(*machineLayer4, "machine3_sadow.png", {100, 40});
    addTyres(*machineLayer4, "machine4_tyre.png", {{153, 25}, {85, 25}, {215, 25}});
    addPart(*machineLayer4, "machine4_body.png", {145, 120});
    // Starts shut to agree with machine4MouthOn, which starts false.
    machine4Mouth_ = addPart(*machineLayer4, shutMouth, {153, 80});
    addPart(*machineLayer4, "machine4_hand-L.png", {65, 110});
    addPart(*machineLayer4, "machine4_hand-R.png", {240, 110});
}

// The pivot matters for scaling and turning, not for where the container is put. The size must be
// set, since both the pivot and the tap test in covers depend on it.
Layer* Robots::addContainer(GridPoint corner, GridPoint size, Vec2 pivot) {
    Layer* container = add(make<Layer>());
    container->setContentSize({gridX(size.x), gridY(size.y)});
    container->setAnchor(pivot);
    container->setPosition(corner);
    return container;
}

// Six half-second steps take 3 seconds and end at scale 1 and rotation 0, so the robot is back at
// rest long before the next call, 8 seconds after this one.
void Robots::ani_machine1() {
    machineLayer1->runAlone(sequence(scaleTo(0.5, 0.7), scaleTo(0.5, 1.2), scaleTo(0.5, 1), //
                                     rotateTo(0.5, 3), rotateTo(0.5, -3), rotateTo(0.5, 0)));
}

// The hands move within the container while the container itself rolls, so the two motions add up.
void Robots::ani_machine2() {
    robotMoves::waveArms(*machine2LeftHand_, *machine2RightHand_);
    robotMoves::roll(*machineLayer2, corner2, 0);
}

void Robots::ani_machine3() {
    robotMoves::nod(*machine3Head_);
    robotMoves::stretchAndRoll(*machineLayer3, corner3);
}

void Robots::ani_machine4() {
    robotMoves::roll(*machineLayer4, corner4, 1);
    // Flipped before the picture is chosen, so the first call opens the mouth. With a call every 3
    // seconds, it opens and shuts once in 6.
    machine4MouthOn = !machine4MouthOn;
    machine4Mouth_->setPicture(machine4MouthOn ? openMouth : shutMouth);
}

} // namespace wobbly
