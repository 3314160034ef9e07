/*
 * Places the room's furniture for either job and then builds two groups of pieces that react to
 * taps. The props and the tap lists are tied together by picture name alone. The job decides
 * whether the sofa is there and at which depth the furnishings lie.
 */
#include "Classes/rooms/room1/ChairRoom.h"

#include "Classes/rooms/common/PaintCanvas.h"

namespace wobbly {
namespace {

// Kept out of the furnishings table because its depth stays the same for both jobs.
constexpr Prop toolbox{"View4_Tools.png", {868, 162}};
// Kept apart because it is added for mending only.
constexpr Prop sofa{"VIew4_Sofaobj01.png", {397, 265}};
constexpr Prop furnishings[] = {
    {"View4_Floorobj-07.png", {961, 87}, 0, evenScale},
    {"View4_Floorobj-06.png", {905, 64}, 0, evenScale},
    {"View4_Floorobj-05.png", {852, 41}, 0, evenScale},
    {"View4_Floorobj-04.png", {777, 54}, 0, evenScale},
    {"View4_Floorobj-03.png", {108, 33}, 0, evenScale},
    {"View4_Floorobj-02.png", {93, 90}, 0, evenScale},
    {"View4_Floorobj-01.png", {60, 63}, 0, evenScale},
    {"View4_paintobj01.png", {783, 394}},
    {"View4_paintobj02.png", {858, 387}},
    {"View4_paintobj03.png", {934, 388}},
    {"View4_Frameobj01.png", {228, 561}},
    {"View4_Frameobj02.png", {337, 652}},
    {"View4_lampobj01.png", {138, 241}},
    {"VIew4_Watchobj01.png", {52, 491}},
    {"VIew4_Watchobj02.png", {28, 549}},
    {"VIew4_Watchobj03.png", {84, 569}},
};

// A new furnishing that should react needs an entry here or among the floor pieces too;
// VIew4_Watchobj01.png is in neither list.
constexpr Decoration shakingFurniture[] = {
    {toolbox.picture},        {"View4_Frameobj01.png"}, {"View4_Frameobj02.png"}, {"View4_paintobj01.png"},
    {"View4_paintobj02.png"}, {"View4_paintobj03.png"}, {sofa.picture},           {"View4_lampobj01.png"},
    {"VIew4_Watchobj02.png"}, {"VIew4_Watchobj03.png"},
};

constexpr Decoration jumpingFloorPieces[] = {
    {"View4_Floorobj-01.png", TapEffect::spinJump}, {"View4_Floorobj-02.png", TapEffect::spinJump},
    {"View4_Floorobj-03.png", TapEffect::spinJump}, {"View4_Floorobj-04.png", TapEffect::spinJump},
    {"View4_Floorobj-05.png", TapEffect::spinJump}, {"View4_Floorobj-06.png", TapEffect::spinJump},
    {"View4_Floorobj-07.png", TapEffect::spinJump},
};

} // namespace

ChairRoom::ChairRoom(TaskSceneFrame& scene, Job job) {
    addProp(scene, toolbox);
    if (job == Job::mending)
        addProp(scene, sofa);
    // Taken by copy, since the table is constant and the depth has to be set for the job.
    for (Prop prop : furnishings) {
        prop.z = job == Job::painting ? PaintCanvas::overMaskZ : 0;
        addProp(scene, prop);
    }
    furniture = DecorTap(scene, shakingFurniture);
    floorPieces = DecorTap(scene, jumpingFloorPieces);
}

} // namespace wobbly
