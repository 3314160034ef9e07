/*
 * Changes and animates rooms through the node or sprite that the caller passes in, and keeps no
 * state of its own. That lets a carousel page and a separate scene use the same functions. What is
 * added here belongs to the given room.
 */
#include "Classes/screens/house/RoomEffects.h"

#include "Classes/frame/GlobalGameState.h"
#include "Classes/frame/RewardBurst.h"

#include <fmt/core.h>

namespace wobbly {
namespace {

constexpr int tankZ = 20;
constexpr Prop tankOrnaments[] = {
    {"view_17_obj1.png", {100, 230}, tankZ}, {"view_17_obj2.png", {303, 231}, tankZ},
    {"view_17_obj3.png", {260, 230}, tankZ}, {"view_17_obj4.png", {210, 231}, tankZ},
    {"view_17_obj5.png", {171, 225}, tankZ}, {"view_17_obj6.png", {134, 228}, tankZ},
    {"view_17_obj7.png", {82, 229}, tankZ},
};

// A fish starts at its prop's place, then swims between the two ends for good. The first starts at
// x 69, goes to 315 and returns to 68.
struct Fish {
    Prop prop;
    GridPoint out;
    GridPoint back;
};
constexpr Fish shoal[] = {
    {{"view_17_obj11.png", {69, 284}, tankZ}, {315, 284}, {68, 284}},
    {{"view_17_obj12.png", {68, 254}, tankZ}, {315, 254}, {68, 254}},
    {{"view_17_obj14.png", {315, 270}, tankZ}, {68, 284}, {315, 284}},
};

} // namespace

void addPainting(Node& room, const PhotoSnapshot& photo, GridPoint at, Vec2 scale) {
    // Without a saved photo there is nothing to load, and the room is left as it was.
    if (const Ptr<Sprite> painting = photo.load()) {
        painting->setPosition(at);
        painting->setScale(scale);
        room.add(painting, 1);
    }
}

void hangPaintedDoor(Node& room) {
    addPainting(room, doorPhoto, furnishings::bathroom::doorPainting, {0.83, 0.83});
    // Added even when there is no painting, so the door never lacks its frame.
    addProp(room, furnishings::bathroom::doorFrame);
}

// The whole action lasts the piece's wait plus half a second, and callers can chain a step behind
// it, as the house does to learn that the last piece is down.
Action fallOff(const furnishings::bathroom::LoosePiece& piece) {
    return sequence(delay(piece.fallsAfter), together(rotateBy(0.5, piece.turnsBy), moveTo(0.5, piece.landsAt)));
}

void dripFromShower(Node& room, int height, int width) {
    constexpr float left = furnishings::bathroom::shower.at.x;
    Sprite* drop = addProp(room, {"View8_shawer-particle.png", {left + dice().below(width), height}, 3});
    // The landing place is drawn separately from the start and over a wider stretch, 102 against
    // the house's 42, so the drops spread out as they fall. Each removes itself, or they would
    // pile up in the room.
    drop->run(sequence(moveTo(1.2, grid(left + dice().below(102), 300)), removeSelf()));
}

void fitLampShade(Sprite& lampShade) {
    // Must come first: a fall still running would go on pulling the shade away from the place set
    // below.
    lampShade.stopActions();
    // A bulb_check of 2 gives phase13_lamp02.png.
    lampShade.setPicture(fmt::format("phase13_lamp0{}.png", game.bulb_check));
    lampShade.setRotation(0);
    lampShade.setPosition(furnishings::lampRoom::lampShade.at);
}

void gluePot(Sprite& pot, std::span<Sprite* const> shards) {
    pot.setPicture(furnishings::lampRoom::mendedPot);
    for (Sprite* shard : shards)
        shard->setVisible(false);
}

void puffSmoke(Node& room, Vec2 position) {
    addParticles(room, "Vurri_smoke.plist", position, 50);
}

// Adds a new set of ornaments and fish on each call, so call it once for a room.
void set_animation(Node& room) {
    addProps(room, tankOrnaments);
    for (const Fish& fish : shoal) {
        Sprite* sprite = addProp(room, fish.prop);
        const Action turnRound = call([sprite] { sprite->setFlippedX(!sprite->flippedX()); });
        // Two turns in a round leave the fish facing as it began, ready for the next 10 seconds.
        sprite->run(repeatForever(sequence(moveTo(5, fish.out), turnRound, moveTo(5, fish.back), turnRound)));
    }
}

void dropTools(Node& room) {
    for (const auto& tool : furnishings::workshop::tools)
        addProp(room, tool.prop)->run(swoopTo(0.5, tool.landsAt));
}

} // namespace wobbly
