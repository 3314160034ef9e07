/*
 * Builds the bathroom and then runs it from repeating calls: one lets the two star hints take
 * turns, one drips water while the bath is to do, and one looks each frame for finished tasks to
 * celebrate. What is shown depends on each task's progress, read anew at each call, so a hint or
 * door follows the saved state. Touches play no part in this beyond moving the tub.
 */
#include "Classes/screens/hubs/View8.h"

#include "Classes/screens/house/RoomEffects.h"

namespace wobbly {
namespace {

using namespace furnishings::bathroom;

constexpr int frontZ = 3;
constexpr GridPoint doorHintPlace = gridCentre;

constexpr CharacterWalkIn::Plan familyPlaces{{
    {{{{640, 20}}, {{0, 140}}, {{220, -60}}}},
    {{{{600, 20}}, {{-30, 130}}, {{220, -30}, 0.8}}},
    {{{{600, 20}}, {{-50, 140}}, {{220, -30}, 0.8}}},
    {{{{600, 20}}, {{-50, 120}}, {{170, -30}}}},
}};

bool toDo(Task task) {
    return game.progress(task) == Progress::toDo;
}

void showHint(ParticleSystem* hint, Vec2 position) {
    if (hint) {
        hint->setPosition(position);
        hint->restart();
    }
}

void stopHint(ParticleSystem* hint) {
    if (hint)
        hint->stop();
}

} // namespace

void View8::buildRoom() {
    addProps(*this, {{{room2_bg, gridCentre}, room2_front}});
    addProps(*this, decorations);
    tub_ = addProp(*this, tub);
    addProps(*this, {{tubShadow, shower}});
    addDoor();
    showerHint_ = addHint(Task::bath);
    doorHint_ = addHint(Task::door);
    family_ = CharacterWalkIn(*this, frontZ, CharacterWalkIn::groupOf(familyPlaces));
    watchFinger(family_);

    schedule(&View8::Particals, 3);
    if (toDo(Task::bath))
        schedule(&View8::Generate_Drops, 1);
    schedule(&View8::CheckLevel);
}

// A door that is finished but has not had its burst matches neither case and gets no picture here;
// CheckLevel() hangs the painted one when it celebrates the task.
void View8::addDoor() {
    if (isMended(Task::door)) {
        hangPaintedDoor(*this);
    } else if (toDo(Task::door)) {
        addProp(*this, oldDoor);
        for (const LoosePiece& piece : {firstPiece, secondPiece, lastPiece})
            addProp(*this, piece.prop)->run(fallOff(piece));
    }
}

// The hint is stopped at once and waits for its turn in Particals(), which also moves it from the
// centre to its place. The null for other tasks is what showHint() and stopHint() test for.
ParticleSystem* View8::addHint(Task task) {
    if (!toDo(task))
        return nullptr;
    ParticleSystem* hint = addParticles(*this, "Glodstar.plist", gridCentre, frontZ);
    hint->stop();
    return hint;
}

void View8::Generate_Drops() {
    dripFromShower(*this, 422, 102);
}

// The turn passes even when its task is not to do. With only the door left, the 1st, 3rd and 5th
// calls change nothing and the 2nd, 4th and 6th restart the door's hint.
void View8::Particals() {
    if (showersTurn_ && toDo(Task::bath)) {
        showHint(showerHint_, shower.at);
        stopHint(doorHint_);
    } else if (!showersTurn_ && toDo(Task::door)) {
        showHint(doorHint_, doorHintPlace);
        stopHint(showerHint_);
    }
    showersTurn_ = !showersTurn_;
}

void View8::CheckLevel() {
    // One burst a frame, the bath's first.
    if (!celebrate(Task::bath) && celebrate(Task::door))
        hangPaintedDoor(*this);
    celebrateRoom();
}

// The tub jumps to the finger wherever the touch began, as its own box is not tested.
void View8::touchMoved(Vec2 point) {
    tub_->setPosition(point);
}

} // namespace wobbly
