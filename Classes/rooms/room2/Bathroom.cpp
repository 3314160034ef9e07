/*
 * Builds what the bath scenes share: the room's fittings, with those that answer a tap, and the
 * child of the chosen family at a place and scale that each scene supplies.
 */
#include "Classes/rooms/room2/Bathroom.h"

namespace wobbly::bathTask {
namespace {

constexpr Prop fittings[] = {
    {"View9_TissuePaperobj-02.png", {426, 365}},
    {"View9_TissuePaperobj-01.png", {426, 365}},
    {"View9_obj-01.png", {431, 423}},
    {"View9_Brushobj-02.png", {443, 483}},
    {"View9_Brushobj-01.png", {443, 483}},
    {"View9_Mirrorobj-01.png", {711, 618}},
    {"View9_Obj3Shadow.png", {224, 398}},
    {"View9_obj3.png", {224, 398}},
    {"View9_Shampoo_obj-02.png", {393, 472}},
    {"View9_Shampooobj-01.png", {393, 472}},
    {"View9_Shower1.png", {951, 486}},
    {"View9_Towel4.png", {2, 695}},
    {"View9_Towelobj-01.png", {83, 669}},
    {"View9_Towelobj-02.png", {85, 670}},
    {"View9_Table.png", {31, 239}},
};

constexpr Decoration decorations[] = {
    {.picture = "View9_Brushobj-02.png", .partner = "View9_Brushobj-01.png"},
    {.picture = "View9_Shampooobj-01.png", .partner = "View9_Shampoo_obj-02.png"},
    {"View9_Shower1.png"},
    {"View9_Table.png"},
    {"View9_Mirrorobj-01.png"},
    {"View9_Towelobj-02.png"},
};

} // namespace

DecorTap furnish(TaskSceneFrame& scene) {
    // The decorations refer to these sprites by picture name, so the sprites are added first.
    addProps(scene, fittings);
    return {scene, decorations};
}

Characters& addChild(Node& scene, const Stands& stands) {
    // Families count from 1: family 1 takes stands[0] and family 4 takes stands[3]. A 0 would wrap
    // round to a huge index, and at() throws for that as it does for 5.
    const auto& [at, scale] = stands.at(static_cast<std::size_t>(game.Character_Selected) - 1);
    Characters* child = addCharacter(scene, Outfit::child, at, 0);
    child->setScale(scale);
    return *child;
}

} // namespace wobbly::bathTask
