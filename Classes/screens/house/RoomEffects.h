#pragma once

#include "Classes/screens/house/Furnishings.h"

/// What happens in a room, on its page of the house and in its stand-alone scene alike.
namespace wobbly {

/// A piece of the bathroom's old door waits its turn and falls.
Action fallOff(const furnishings::bathroom::LoosePiece& piece);
/// A drop leaves the shower at this height, from somewhere in a stretch of this width.
void dripFromShower(Node& room, int height, int width);
/// The lamp stands whole, with the shade that the child chose.
void fitLampShade(Sprite& lampShade);
/// The cloud in which a wall or a floor breaks.
void puffSmoke(Node& room, Vec2 position);
/// Stocks the mended aquarium and sets its fish swimming.
void set_animation(Node& room);
/// The workshop's tools drop in from above.
void dropTools(Node& room);

} // namespace wobbly
