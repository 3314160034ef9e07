#pragma once

#include "Classes/rooms/common/PhotoSnapshot.h"
#include "Classes/screens/house/Furnishings.h"

/// What happens in a room, on its page of the house and in its stand-alone scene alike.
namespace wobbly {

/// Slips the child's painting behind the room's front layer. Without it, the bare wood shows.
void addPainting(Node& room, const PhotoSnapshot& photo, GridPoint at, Vec2 scale);
/// The bathroom's new door in its frame, as the child painted it.
void hangPaintedDoor(Node& room);
/// A piece of the bathroom's old door waits its turn and falls.
Action fallOff(const furnishings::bathroom::LoosePiece& piece);
/// A drop leaves the shower at this height, from somewhere in a stretch of this width.
void dripFromShower(Node& room, int height, int width);
/// The lamp stands whole, with the shade that the child chose.
void fitLampShade(Sprite& lampShade);
/// The pot is whole again, and its shards are gone.
void gluePot(Sprite& pot, std::span<Sprite* const> shards);
/// The cloud in which a wall or a floor breaks.
void puffSmoke(Node& room, Vec2 position);
/// Stocks the mended aquarium and sets its fish swimming.
void set_animation(Node& room);
/// The workshop's tools drop in from above.
void dropTools(Node& room);

} // namespace wobbly
