/*
 * Holds the pictures, places and depths of the furniture as constants, grouped by room, so that
 * whoever builds a room or mends something in it works from the same numbers. Places are in grid
 * units and are turned into window points elsewhere. Objects that must stay together take their
 * place from one another, and hidden props wait in position for the moment they are shown. Things
 * that fall carry both their starting place and the place where they land.
 */
#pragma once

#include "Classes/frame/Props.h"

/// What stands in each room, for the pages of the house and the stand-alone rooms alike.
namespace wobbly::furnishings {

namespace bedroom {

inline constexpr std::string_view room1_bg = "View1_bg.png";
/// Lies over the child's painting, with a hole in the shape of the cupboards.
inline constexpr Prop room1_front{"View1_bg-ipad01.png", gridCentre, 2};
inline constexpr Prop bareCupboard{"View1_cupboard04.png", {333, 419}};
// The old paint and the stains are added after the bare cupboard and lie over it. They are what
// mendCupboard() hides, so anything that should vanish with the mending belongs with them.
inline constexpr Prop oldPaint{"View1_cupboard02.png", {327, 427}};
inline constexpr Prop stains{"View1_cupboard03.png", {332, 426}};
inline constexpr Prop decorations[] = {
    {"View1_potobj01.png", {956, 190}, 2}, {"View1_lamp-02.png", {977, 624}, 2}, {"View1_lamp-03.png", {561, 616}, 2},
    {"View1_obj01.png", {656, 613}, 2},    {"View1_obj02.png", {737, 565}, 2},   {"View1_obj03.png", {816, 616}, 2},
    {"View1_obj04.png", {937, 554}, 2},
};
inline constexpr Prop bed{"View1_bed.png", {736, 346}, 2};
// Takes its place from the old bed, so moving that one moves both. It stays hidden until mendBed()
// shows it.
inline constexpr Prop mendedBed{.picture = "View1_comp-bed.png", .at = bed.at, .z = 2, .hidden = true};
// mendCupboard() moves this picture to (335, 433), 8 units to the right. That place is written
// there and does not follow a change made here.
inline constexpr Prop cupboard{"View1_cupboard01.png", {327, 433}, 3};
/// Where the child's painting of the cupboards shows, once they are mended.
inline constexpr GridPoint cupboardPainting{339, 388};
inline constexpr Prop floorLamp{"View1_lamp-01.png", {594, 343}, 2};
inline constexpr Prop stair{"View1_stair.png", {887, 310}, 2};
inline constexpr Prop leftChair{"View1_chair-01.png", {607, 188}, 2};
inline constexpr Prop rightChair{"View1_chair-01.png", {751, 185}, 2};
// Stands exactly where the right chair does and is hidden at first. Its visibility is more than
// looks: hotspotAt() passes over the chair task until this picture shows.
inline constexpr Prop brokenChair{.picture = "View2_chair-02.png", .at = rightChair.at, .z = 2, .hidden = true};
inline constexpr Prop paintCan{"View1_paint.png", {184, 613}, 3};
inline constexpr Prop television{.picture = "View1_tv.png", .at = {93, 173}, .z = 3, .flipped = true};

} // namespace bedroom

namespace bathroom {

inline constexpr std::string_view room2_bg = "View8_bg-ipad.png";
/// Lies over the child's painting, with a hole in the shape of the door.
inline constexpr Prop room2_front{"View8_bg-ipad1.png", gridCentre, 2};
// The order matters where two entries share a point and a depth, as the sponge and its shadow do:
// the later one is drawn over the earlier.
inline constexpr Prop decorations[] = {
    {"View9_Towel4.png", {788, 382}, 3},         {"View9_Towelobj-03.png", {788, 382}, 3},
    {"View9_Mirrorobj-01.png", {717, 616}, 3},   {"View9_Table.png", {462, 141}, 3},
    {"View9_obj-01.png", {497, 483}, 3},         {"View9_obj-02.png", {727, 476}, 3},
    {"View9_Shampoo_obj-02.png", {454, 538}, 3}, {"View9_Shampooobj-01.png", {454, 538}, 3},
    {"View9_SpongueShadow.png", {798, 517}, 3},  {"View9_Spoung.png", {798, 517}, 3},
    {"View9_Soap2.png", {712, 509}, 3},          {"View9_Soap1.png", {712, 509}, 3},
    {"View9_Brushobj-02.png", {508, 552}, 3},    {"View9_Brushobj-01.png", {508, 552}, 3},
    {"View9_Duckobj-02.png", {634, 520}, 3},     {"View9_Duckobj-01.png", {634, 520}, 3},
};
inline constexpr Prop tub{"View8_bath-tub.png", {665, 225}, 3};
inline constexpr Prop tubShadow{"View8_bath-tub-sadow.png", tub.at, 3};
inline constexpr Prop shower{"View8_shawer.png", {409, 422}, 3};
inline constexpr Prop oldDoor{"View8_object-01.png", {171, 457}, 3};
// A hidden prop can still take taps, since isIntersected() looks at the position and the size of
// the picture at grid scale, not at whether it shows. Changing the picture changes the box.
inline constexpr Prop doorHotspot{.picture = "View12_door-part03.png", .at = oldDoor.at, .z = 15, .hidden = true};
inline constexpr GridPoint doorPainting{101, 407};
inline constexpr Prop doorFrame{"View12_door-part04.png", {172, 460}, 2, gridScale * 0.82f};

// Describes a piece of the old door: where it hangs, how long it waits, and where and how far
// turned it ends up.
struct LoosePiece {
    Prop prop;
    double fallsAfter;
    GridPoint landsAt;
    float turnsBy;
};
// The three names follow the delays, 0.8, 1.3 and 2.1. Keep the delays rising if they are changed,
// or the names no longer tell the order.
inline constexpr LoosePiece firstPiece{{"View8_object-04.png", {211, 498}, 3}, 0.8, {250, 250}, 0};
inline constexpr LoosePiece secondPiece{{"View8_object-03.png", {118, 593}, 3}, 1.3, {261, 250}, 50};
inline constexpr LoosePiece lastPiece{{"View8_object-02.png", {222, 580}, 3}, 2.1, {135, 250}, -100};

} // namespace bathroom

namespace lampRoom {

// The lamp room is built with this wall, and set_particals_layer3() puts it back when the brick
// wall is mended. It shares one sprite with the broken wall, so the two pictures have to line up.
inline constexpr std::string_view wholeWall = "phase13_bg-normal.png";
inline constexpr std::string_view brokenWall = "phase13_bg-abnormal.png";
inline constexpr GridPoint hole{629, 638};
inline constexpr Prop wallHotspot{.picture = "hidden.png", .at = {646, 635}, .scale = gridScale * 3, .hidden = true};

inline constexpr Prop potShadow{"phase13_sadow.png", {950, 278}, 1};
inline constexpr Prop brokenPot{"phase13_break-obj01.png", {947, 319}, 1};
// Takes the broken pot's place and waits there hidden.
inline constexpr Prop pot_whole{.picture = "phase13_demo-break-obj.png", .at = brokenPot.at, .z = 1, .hidden = true};
inline constexpr std::string_view mendedPot = "phase13_object-final.png";

// A shard starts at its prop's place, against the pot, and ends at the landing point.
struct Shard {
    Prop prop;
    GridPoint landsAt;
};
// This one goes 6 units right and 71 down; the left shard goes 15 left and 34 down, so they part
// to either side of the pot.
inline constexpr Shard rightShard{{"phase13_break-obj02.png", {964, 342}, 1}, {970, 271}};
inline constexpr Shard leftShard{{"phase13_break-obj03.png", {911, 331}, 1}, {896, 297}};

inline constexpr Prop decorations[] = {
    {"phase13_lamp-glow.png", {979, 652}},   {"phase13_lamp-glow.png", {116, 669}},
    {"phase13_switch-off.png", {963, 462}},  {"phase13_table.png", {275, 216}},
    {"phase13_lamp-bottom.png", {183, 292}},
};
// The shade sits 100 units straight above the lamp's foot at (183, 292), which is listed among the
// decorations; move the two together. The rotation of 55 is the crooked look it has before it is
// mended.
inline constexpr Prop lampShade{.picture = "phase13_lamp02.png", .at = {183, 392}, .rotation = 55};
// From the lamp this is 105 units to the right and 97 down.
inline constexpr GridPoint fallenShade{288, 295};

} // namespace lampRoom

namespace aquariumRoom {

inline constexpr std::string_view room4_bg = "view_17_bg-ipad.png";
/// Seen through the backdrop's window.
inline constexpr Prop garden{"view_17_bg-ipad01.png", {496, 382}};
inline constexpr Prop decorations[] = {
    {.picture = "view_17_clock-part01.png", .at = {900, 564}, .rotation = 90},
    {"view_17_clock-part02.png", {893, 571}},
    {"view_17_curtain.png", {637, 413}},
};
inline constexpr Prop aquarium{"view_17_aquarium.png", {200, 264}};
// The shadow and the sand follow the aquarium's place, so the three move as one.
inline constexpr Prop aquarium_shadow{"view_17_sadow.png", aquarium.at};
inline constexpr Prop sand{"view_17_sant.png", aquarium.at};
inline constexpr Prop cement{"view_17_Cement-on-floor.png", {700, 143}};
inline constexpr GridPoint crack{704, 159};
inline constexpr Prop screw{"view_17_screw.png", {309, 648}};

/// Where each of the five frames hangs so that its ring is on the screw.
inline constexpr GridPoint framePlaces[] = {{311, 598}, {311, 611}, {311, 605}, {311, 610}, {311, 608}};
// One point and one tilt serve whichever frame was chosen, unlike the hanging places above, which
// differ from frame to frame.
inline constexpr GridPoint fallenFrame{352, 568};
inline constexpr float fallenFrameTilt = -45;

} // namespace aquariumRoom

namespace workshop {

inline constexpr std::string_view room5_bg = "view_23_bg-ipad-01.png";
inline constexpr Prop fixtures[] = {
    {"view_23_bg_curtain1.png", {996, 613}}, {"view_23_bg_curtain2.png", {778, 621}},
    {"view_23_bg_pot.png", {494, 359}},      {"view_23_bg_stand.png", {438, 625}},
    {"view_23_bg_stand.png", {609, 541}},
};
// These have z 1 to stand in front of the stands, which are among the fixtures and give no z.
inline constexpr Prop onShelves[] = {
    {"view_23_bg_obj1.png", {551, 583}, 1}, {"view_23_bg_obj2.png", {584, 583}, 1},
    {"view_23_bg_obj3.png", {630, 583}, 1}, {"view_23_bg_obj4.png", {675, 585}, 1},
    {"view_23_bg_obj5.png", {417, 662}, 1}, {"view_23_bg_obj6.png", {449, 661}, 1},
    {"view_23_bg_obj7.png", {488, 673}, 1},
};
inline constexpr Prop door{"view_23_bg_door.png", {199, 397}};
inline constexpr Prop fan{"view_23_bg_fan.png", {943, 297}};
inline constexpr Prop light{"view_23_bg_light-top.png", {374, 726}};
inline constexpr Prop stepladder{"view_23_bg_stair.png", {821, 381}};
// The anchor is the middle of the top edge, so the place is the point the photo hangs from, close
// to its hook, and a rotation would swing it about that point.
inline constexpr Prop photo{.picture = "view_23_bg_photo_frame1.png", .at = {107, 730}, .anchor = {0.5, 1}};
inline constexpr Prop photoHook{"view_23_bg_photo_frame2.png", {114, 720}};
inline constexpr Prop bench{"view_23_bg_table_for_main_level.png", {266, 120}};
inline constexpr Prop toolBox{"view_23_box.png", {309, 286}};

struct DroppedTool {
    Prop prop;
    GridPoint landsAt;
};
// The tools start at height 1200, far above everything else in the room, and come down to their
// landing points. The first drops 1067 units straight down; the third also drifts 50 to the left,
// from 485 to 435.
inline constexpr DroppedTool tools[] = {
    {{"view_23_tool01.png", {79, 1200}, 3}, {79, 133}},
    {{"view_23_tool02.png", {61, 1200}, 3}, {61, 253}},
    {{"view_23_tool03.png", {485, 1200}, 3}, {435, 119}},
    {{"view_23_tool04.png", {270, 1200}, 3}, {270, 161}},
};

} // namespace workshop

} // namespace wobbly::furnishings
