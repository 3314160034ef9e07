#pragma once

#include "Classes/frame/Props.h"

/// The ways in which the workshop's robots fidget, in the house and at the belt alike.
namespace wobbly::robotMoves {

/// The robot rolls a little to the right and back to `home`, after a pause.
void roll(Node& robot, Vec2 home, double pause);
void waveArms(Node& left, Node& right);
void nod(Node& head);
/// It stretches this way and that, then rolls.
void stretchAndRoll(Node& robot, Vec2 home);

} // namespace wobbly::robotMoves
