#include "Classes/rooms/room5/RobotMoves.h"

namespace wobbly::robotMoves {
namespace {

Action swing(double seconds, float degrees) {
    return sequence(rotateBy(seconds, degrees), rotateBy(seconds, -degrees));
}

} // namespace

// It aims for home, not for where it set off: a roll that is cut short must not leave the robot creeping away.
void roll(Node& robot, Vec2 home, double pause) {
    robot.runAlone(sequence(delay(pause), moveTo(1, home + grid(30, 0)), moveTo(1, home)));
}

void waveArms(Node& left, Node& right) {
    left.runAlone(swing(2, -180));
    right.runAlone(swing(2, 180));
}

void nod(Node& head) {
    head.runAlone(swing(0.5, -5));
}

void stretchAndRoll(Node& robot, Vec2 home) {
    const Action widen = scaleTo(0.2, {1.1, 1});
    roll(robot, home, 1);
    robot.run(sequence(widen, scaleTo(0.2, {1, 1.1}), widen, scaleTo(0.2, 1)));
}

} // namespace wobbly::robotMoves
