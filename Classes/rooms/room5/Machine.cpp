/*
 * Assembles four machines from sprites and gives each a repeated idle movement, a mouth that opens
 * and closes, and a sour face for when it shudders. Three of them open by tipping a lid, while the
 * blue one swaps the picture of its mouth. `addFace` must have run before `shudder`, since it
 * stores the sprite and the two pictures that are swapped. Idle movements of the whole machine are
 * skipped during a shudder, so that the two do not compete for its position and rotation.
 */
#include "Classes/rooms/room5/Machine.h"

#include "Classes/rooms/room5/RobotMoves.h"

namespace wobbly {
namespace {

// With this pivot at the middle of the lower edge, a rotation rocks the machine on its feet and
// does not spin it about its centre.
constexpr Vec2 aboutFeet{0.5, 0};
// All four machines make their first movement after this delay. Their different intervals of 6, 7,
// 8 and 5 seconds then spread the later movements apart.
constexpr double firstFidget = 0.1;

constexpr Prop hinged(std::string_view picture, GridPoint at, Vec2 hinge) {
    return {.picture = picture, .at = at, .anchor = hinge};
}

void addTyres(Node& machine, std::string_view picture, std::initializer_list<GridPoint> axles) {
    for (GridPoint axle : axles)
        addProp(machine, {picture, axle});
}

/// A machine whose face is a lid that tips back.
class LiddedMachine : public Machine {
public:
    void open() override { lid_->runAlone(rotateTo(0.5, openDegrees_)); }
    void close(double pause) override { lid_->runAlone(sequence(delay(pause), rotateTo(0.5, 0))); }

protected:
    using Machine::Machine;

    // The lid is also the face, so the part that tips is the one that turns sour. The sign of
    // `openDegrees` goes with the hinge: the red and green lids are hinged near their left edge
    // and use -60, the yellow one is hinged right of its middle and uses 60.
    void addLid(const Prop& lid, std::string_view sourPicture, float openDegrees) {
        lid_ = addFace(lid, sourPicture);
        openDegrees_ = openDegrees;
    }
    Sprite& lid() const { return *lid_; }

private:
    Sprite* lid_ = nullptr;
    float openDegrees_ = 0;
};

class RedMachine final : public LiddedMachine {
public:
    RedMachine() : LiddedMachine({-10, 90}, {350, 400}, aboutFeet) {}

private:
    void init() override {
        addProp(*this, {"machine1_big_sadow.png", {140, 80}});
        addProp(*this, {"machine1_big_leg-L.png", {96, 120}});
        addProp(*this, {"machine1_big_leg-R.png", {195, 125}});
        addProp(*this, {"machine1_big_stomuch.png", {140, 220}});
        addLid(hinged("machine1_big_head.png", {101, 283}, {0.1, 0.3}), "machine1_big_head_2.png", -60);
        addProp(*this, hinged("machine1_big_hand_R.png", {242, 346}, {0.9, 0.9}));
        addProp(*this, hinged("machine1_big_hand_L.png", {57, 333}, {0.1, 0.9}));
        schedule(&RedMachine::ani_machine1, 6, firstFidget);
    }

    // The sway goes to 8 degrees, to -8 and back to 0 in 1.5 seconds, so it is upright again well
    // before the next one is due after 6.
    void ani_machine1() {
        if (!shuddering())
            runAlone(sequence(rotateTo(0.5, 8), rotateTo(0.5, -8), rotateTo(0.5, 0)));
    }
};

class GreenMachine final : public LiddedMachine {
public:
    GreenMachine() : LiddedMachine({25, 425}, {300, 350}, aboutFeet) {}

private:
    void init() override {
        addProp(*this, {"machine2_big_sadow.png", {150, 63}});
        addProp(*this, {"machine2_big_body.png", {150, 168}});
        addLid(hinged("machine2_big_cap.png", {90, 245}, {0.1, 0.3}), "machine2_big_cap_2.png", -60);
        leftHand_ = addProp(*this, hinged("machine2_big_hand-L.png", {86, 204}, {0.9, 0.9}));
        rightHand_ = addProp(*this, hinged("machine2_big_hand-R.png", {216, 202}, {0.1, 0.9}));
        addProp(*this, {"machine2_big_kanto.png", {149, 193}});
        addTyres(*this, "machine2_big_tyre.png", {{145, 43}, {110, 43}, {180, 43}});
        schedule(&GreenMachine::ani_machine2, 7, firstFidget);
    }

    void ani_machine2() {
        // The arms are sprites of their own, so they may wave even during a shudder. Only the
        // roll, which moves the whole machine, has to wait.
        robotMoves::waveArms(*leftHand_, *rightHand_);
        if (!shuddering())
            robotMoves::roll(*this, home(), 0);
    }

    Sprite* leftHand_ = nullptr;
    Sprite* rightHand_ = nullptr;
};

class YellowMachine final : public LiddedMachine {
public:
    YellowMachine() : LiddedMachine({700, 130}, {400, 400}) {}

private:
    void init() override {
        addProp(*this, {"machine3_big_sadow.png", {225, 53}});
        addTyres(*this, "machine3_big_tyre.png", {{209, 15}, {115, 30}, {290, 25}});
        addProp(*this, {"machine3_big_body.png", {203, 161}});
        addLid(hinged("machine3_big_head.png", {230, 260}, {0.7, 0.1}), "machine3_big_head_2.png", 60);
        addProp(*this, hinged("machine3_big_hand-L.png", {134, 332}, {0.9, 0.9}));
        addProp(*this, hinged("machine3_big_hand-R.png", {306, 245}, {0.5, 0.9}));
        schedule(&YellowMachine::ani_machine3, 8, firstFidget);
    }

    // The two parts are checked separately: the nod depends on the lid having no running action,
    // and the stretch on the whole machine not shuddering. Either can happen without the other.
    void ani_machine3() {
        // A nod must not stop the mouth half open.
        if (lid().actionCount() == 0)
            robotMoves::nod(lid());
        if (!shuddering())
            robotMoves::stretchAndRoll(*this, home());
    }
};

class BlueMachine final : public Machine {
public:
    BlueMachine() : Machine({490, 425}, {350, 350}) {}

    void open() override {
        // Cancels a close that is still waiting out its pause; otherwise it would shut the mouth
        // that is being opened now.
        unschedule(&BlueMachine::change_texture);
        mouth_->setPicture("machine4_mouth-on.png");
    }
    void close(double pause) override { scheduleOnce(&BlueMachine::change_texture, pause); }

private:
    void init() override {
        addProp(*this, {"machine4_big_sadow.png", {163, 40}});
        addTyres(*this, "machine4_big_tyare.png", {{163, 57}, {107, 57}, {218, 57}});
        addFace({"machine4_big_body.png", {161, 178}}, "machine4_big_body_2.png");
        mouth_ = addProp(*this, {"machine4_big_mouth-off.png", {155, 135}});
        addProp(*this, {"machine4_big_hand-L.png", {267, 171}});
        addProp(*this, {"machine4_big_hand-R.png", {53, 172}});
        schedule(&BlueMachine::ani_machine4, 5, firstFidget);
    }

    void change_texture() { mouth_->setPicture("machine4_mouth-off.png"); }

    void ani_machine4() {
        if (!shuddering())
            robotMoves::roll(*this, home(), 1);
    }

    Sprite* mouth_ = nullptr;
};

} // namespace

// The result is in the order of `MachineId`, so the value of an id picks its machine. Green alone
// gets the lower layer, behind the belt.
std::array<Machine*, 4> Machine::set_charter(Node& scene) {
    constexpr int inFront = 20;
    constexpr int behindBelt = 2;
    return {scene.add(make<RedMachine>(), inFront), scene.add(make<GreenMachine>(), behindBelt),
            scene.add(make<YellowMachine>(), inFront), scene.add(make<BlueMachine>(), inFront)};
}

Machine::Machine(GridPoint corner, GridPoint size, Vec2 pivot) : home_(corner) {
    setContentSize({gridX(size.x), gridY(size.y)});
    setAnchor(pivot);
    setPosition(corner);
}

// Keeps the face's normal picture beside the sour one, so that `head_texture` can restore it after
// a shudder.
Sprite* Machine::addFace(const Prop& face, std::string_view sourPicture) {
    ownPicture_ = face.picture;
    sourPicture_ = sourPicture;
    face_ = addProp(*this, face);
    return face_;
}

// The bounce and the tilt run side by side, and each takes five rounds of 0.2 seconds, one second
// in all, which is also how long the sour face stays. Every round cancels itself, 10 up and 10
// down, 5 degrees one way and 5 back, so a shudder that runs to its end leaves the machine where
// it was.
void Machine::shudder() {
    const auto bounce = [](float height) { return eased(Ease::bounceInOut, moveBy(0.1, grid(0, height))); };
    runAlone(repeat(sequence(bounce(10), bounce(-10)), 5));
    run(repeat(sequence(rotateBy(0.1, -5), rotateBy(0.1, 5)), 5));
    face_->setPicture(sourPicture_);
    scheduleOnce(&Machine::head_texture, 1);
}

void Machine::head_texture() {
    face_->setPicture(ownPicture_);
}

} // namespace wobbly
