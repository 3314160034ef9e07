/*
 * Sets the lamp room up in its broken state and then lays the mended state over it, once while
 * building and once more after the finished tasks have been celebrated. The celebration is a
 * single pass rather than a check on each frame, and the wall breaks open half a second later if
 * it is still unmended. Touches are matched against fixed boxes and passed on as a choice of task.
 */
#include "Classes/screens/hubs/phase13_main.h"

#include "Classes/screens/house/RoomEffects.h"
#include "Classes/screens/house/TaskTable.h"

namespace wobbly {
namespace {

using namespace furnishings::lampRoom;

constexpr CharacterWalkIn::Plan familyPlaces{{
    {{{{350, 100}}, {{550, 100}}, {{450, 0}}}},
    {{{{300, 100}}, {{500, 100}}, {{400, 0}, 0.8}}},
    {{{{370, 100}, 0.8}, {{570, 100}, 0.8}, {{470, 0}, 0.7}}},
    {{{{300, 100}}, {{500, 100}}, {{400, 0}}}},
}};

/// Where a touch opens a task, mended or not. Not the pictures' boxes: the shade leaves its area once it is mended.
struct TouchArea {
    Task task;
    Rect box;
};
constexpr TouchArea touchAreas[] = {
    {Task::lamp, gridRect(132, 228, 326, 364)},
    {Task::pot, gridRect(882, 270, 1010, 375)},
    {Task::brickWall, gridRect(510, 560, 770, 690)},
};

} // namespace

void phase13_main::buildRoom() {
    background_ = addProp(*this, {wholeWall, gridCentre});
    addProp(*this, potShadow);
    pot_ = addProp(*this, brokenPot);
    // The shards are put straight where they land, with no fall. Their pointers are kept so that
    // gluePot() can work on them together with the pot.
    for (const Shard& shard : {rightShard, leftShard})
        shards_.push_back(addProp(*this, {shard.prop.picture, shard.landsAt, shard.prop.z}));
    addProps(*this, decorations);
    lamp_ = addProp(*this, lampShade);
    lamp_->setPosition(fallenShade);
    showMendedThings();
    addGoldStar(Task::lamp);
    addGoldStar(Task::pot);
    family_ = CharacterWalkIn(*this, brokenPot.z, CharacterWalkIn::groupOf(familyPlaces));

    // This order matters: a wall that was just finished is celebrated first, so by the time
    // chnage_bg() runs it counts as mended and stays whole.
    scheduleOnce(&phase13_main::check_phase, 0);
    scheduleOnce(&phase13_main::chnage_bg, 0.5);
}

void phase13_main::showMendedThings() {
    if (isMended(Task::lamp))
        fitLampShade(*lamp_);
    if (isMended(Task::pot))
        gluePot(*pot_, shards_);
}

void phase13_main::chnage_bg() {
    if (isMended(Task::brickWall))
        return;
    puffSmoke(*this, hole);
    background_->setPicture(brokenWall);
}

void phase13_main::check_phase() {
    for (const TaskFacts& facts : allTaskFacts()) {
        if (facts.room == Room::lampRoom)
            celebrate(facts.task);
    }
    // Needed a second time, because celebrate() may have turned the lamp or the pot into a mended
    // one since buildRoom().
    showMendedThings();
    if (celebrateRoom())
        endTouches();
}

void phase13_main::cheer() {
    family_.Hand_Moving();
}

// The loop does not stop at a hit. If two boxes held the point, the later entry would be the last
// one chosen, and so the one that opens.
void phase13_main::touchBegan(Vec2 point) {
    for (const auto& [task, box] : touchAreas) {
        if (box.contains(point))
            chooseTask(task);
    }
}

} // namespace wobbly
