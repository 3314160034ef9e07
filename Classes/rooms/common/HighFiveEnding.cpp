/*
 * Assembles the figure from props below the screen and blinks its lids on a timer from the start.
 * After rise has made the offer, tap accepts touches on the hand and shrinks it back to normal
 * size.
 */
#include "Classes/rooms/common/HighFiveEnding.h"

namespace wobbly {
namespace {

constexpr int figureZ = 50;
constexpr GridPoint waiting{400, -600};
constexpr GridPoint risen{400, -50};
constexpr Rect handArea = gridRect(300, 180, 550, 430);

constexpr Vec2 shoulder{0.9, 0.9};
constexpr Prop raisedArm{"char_hand_half_left_2_hend.png", {254, 304}, 0, gridScale, shoulder};
constexpr Prop raisedHand{"char_hand_left_2_hend2.png", {4, 332}};
constexpr Prop body[] = {
    {"char_hand_right.png", {419, 236}, 0, gridScale, shoulder},
    {"char_body.png", {280, 150}},
    {"char_left.png", {412, 431}},
    {"char_right.png", {139, 407}},
    {"char_face.png", {280, 360}},
    {"char_cap.png", {270, 460}},
    {"char_left_eyeboll.png", {224, 364}},
    {"char_right_eyeboll.png", {292, 373}},
};

Action blink(std::string_view lidFrames) {
    // Runs frames 1 to 4 and back to 1, the picture that the lids are built with, so the eyes end
    // as they began.
    return sequence(animate(numberedFrames(lidFrames, 1, 4), 0.1), animate(numberedFrames(lidFrames, 4, 1), 0.1));
}

} // namespace

HighFiveEnding* HighFiveEnding::set_charcter(Node& scene, Blinking blinking) {
    HighFiveEnding* figure = scene.add(make<HighFiveEnding>(), figureZ);
    // The interval goes before the first delay here, while Blinking lists them the other way
    // round: calmBlinking blinks first at 2.5 seconds, then every 5.
    figure->schedule(&HighFiveEnding::eye_enimation, blinking.every, blinking.first);
    return figure;
}

void HighFiveEnding::init() {
    setPosition(waiting);
    addProp(*this, raisedArm);
    hand_ = addProp(*this, raisedHand);
    addProps(*this, body);
    leftLid_ = addProp(*this, {"char_eye_ani_L_1.png", {226, 365}});
    rightLid_ = addProp(*this, {"char_eye_ani_R_1.png", {291, 375}});
}

void HighFiveEnding::eye_enimation() {
    leftLid_->run(blink("char_eye_ani_L_{}.png"));
    rightLid_->run(blink("char_eye_ani_R_{}.png"));
}

void HighFiveEnding::rise() {
    offered_ = true;
    runAlone(moveTo(0.5, risen));
    // The delay equals the time of the rise, so the hand starts to grow to one and a half times
    // its size as he arrives; change both together.
    hand_->run(sequence(delay(0.5), eased(Ease::exponentialIn, scaleTo(0.3, gridScale * 1.5))));
}

bool HighFiveEnding::tap(Vec2 point) {
    // The area is fixed on the grid for the risen pose and does not follow the figure. The offer
    // opens as the rise begins and is not closed by a tap, so further taps return true as well.
    if (!offered_ || !handArea.contains(point))
        return false;
    playClick();
    hand_->runAlone(eased(Ease::exponentialOut, scaleTo(0.5, gridScale)));
    return true;
}

} // namespace wobbly
