/*
 * Saws the two ends off the stair, one cut after the other, with stage_ telling which cut is on.
 * While the saw is held, moveSaw() lets it follow the finger sideways and asks the current SawCut
 * whether a stroke was made. Each stroke raises dust and sinks the saw, and the last one drops the
 * saw, locks touches and starts the change to the next stage. The lock is released by the closing
 * movement of each cut.
 */
#include "Classes/rooms/room1/StairSawing.h"

#include "Classes/frame/RewardBurst.h"
#include "engine/core/Log.h"

namespace wobbly {
namespace {

constexpr Sentence amazement = "ooohhh.mp3";
constexpr Sentence praise = "thats a great shade.mp3";

// The last number brings the markers down to the marks: the saw comes to rest at 263, and 263 *
// 2.5 / 3 is about 219, close to 217.
constexpr SawCut::Marks lowerMarks{{345, 217}, {645, 217}, 2.5f / 3};
constexpr SawCut::Marks upperMarks{{351, 530}, {646, 533}, 2.8f / 3};
constexpr int bladeZ = 6;
constexpr int starsZ = 10;
constexpr int lineZ = 15;
constexpr int sawdustZ = 25;

} // namespace

StairSawing::StairSawing(TaskSceneFrame& scene, std::function<void()> onSawn)
    : scene_(scene), onSawn_(std::move(onSawn)), cut_(lowerMarks) {}

void StairSawing::init() {
    addProp(*this, {"View2_L-base02.png", {852, 401}})
        ->run(repeatForever(animate(numberedFrames("View2_L-base0{}.png", 1, 2), 0.5)));
    middle_ = addProp(*this, {"View2_stair-middle.png", {499, 384}});
    lowerEnd_ = addProp(*this, {"VIew2_stair-down.png", {499, 210}});
    upperEnd_ = addProp(*this, {"View2_stair-up.png", {498, 559}});
    addProp(*this, {"View2_R-base.png", {122, 385}});
    upperLine_ = addProp(*this, {"View2_cut-line.png", {514, 538}, lineZ});
    lowerLine_ = addProp(*this, {"View2_cut-line.png", {502, 235}, lineZ});
    saw_ = addProp(*this, {"View2_knife.png", {512, -50}});
    saw_->run(sequence(delay(0.3), moveTo(0.3, grid(512, 263))));
}

void StairSawing::takeSaw(Vec2 point) {
    // After the second cut the saw is hidden but still has its place, so the stage has to refuse
    // it.
    if (stage_ == Stage::sawn || !saw_->contains(point))
        return;
    sawHeld_ = true;
    playClick();
}

void StairSawing::dropSaw() {
    sawHeld_ = false;
    rasp_.stop();
}

void StairSawing::moveSaw(Vec2 point) {
    if (!sawHeld_)
        return;
    const bool lower = stage_ == Stage::lowerCut;
    if (lower)
        Do_Wood_Cut_Particle();
    else
        Do_Wood_Cut_Particle1();
    if (rasp_.start()) {
        scene_.cue(amazement, 1.5);
        sinkSawIntoWood();
    }
    // The finger sets the height of nothing here: the saw sinks by its strokes alone.
    saw_->setX(point.x);

    const std::optional<Vec2> bite = cut_.strokeAt(saw_->position());
    if (!bite)
        return;
    raiseSawdust(*bite);
    // The step grows with the count, from gridY(1) at the first stroke to gridY(8) at the last.
    saw_->setY(saw_->position().y - gridY(cut_.strokes()));
    logDebug("POSX*{:.0f},", saw_->position().y);
    if (!cut_.through())
        return;
    playEffect("wood stack.mp3");
    // Without this the saw would still count as held after the lock ends and would follow a finger
    // that had not picked it up.
    dropSaw();
    lock_ = scene_.holdTouches();
    if (lower)
        finishLowerCut();
    else
        finishUpperCut();
}

// The blade is drawn over the wood above the line and under the wood below it.
void StairSawing::sinkSawIntoWood() {
    const bool lower = stage_ == Stage::lowerCut;
    (lower ? middle_ : upperEnd_)->setZOrder(bladeZ - 1);
    // In the lower cut the middle piece gets 5, the saw 6 and the lower end 7. In the upper cut
    // the middle lies below the line, so it changes from 5 to 7.
    saw_->setZOrder(bladeZ);
    (lower ? lowerEnd_ : middle_)->setZOrder(bladeZ + 1);
}

void StairSawing::Do_Wood_Cut_Particle() {
    puffAlong(*lowerLine_);
}

void StairSawing::Do_Wood_Cut_Particle1() {
    puffAlong(*upperLine_);
}

void StairSawing::puffAlong(const Node& line) {
    // Limits the dust along the line to one puff in two seconds, however often the finger moves.
    // Dust from a stroke does not pass through here.
    if (!puffReady_)
        return;
    puffReady_ = false;
    raiseSawdust(line.position());
    scheduleOnce(&StairSawing::Reset_Particle, 2);
}

void StairSawing::raiseSawdust(Vec2 point) {
    addParticles(*this, "VIew2CutPartical.plist", point, sawdustZ)->removeWhenDone();
}

void StairSawing::finishLowerCut() {
    stage_ = Stage::upperCut;
    // A fresh cut starts its strokes at zero and brings the upper marks.
    cut_ = SawCut(upperMarks);
    lowerLine_->setVisible(false);
    lowerEnd_->run(moveTo(1, grid(512, -30)));
    saw_->runAlone(sequence(moveTo(1, upperLine_->position() + grid(0, 25)), call([this] { lock_.release(); })));
}

void StairSawing::finishUpperCut() {
    stage_ = Stage::sawn;
    scene_.cue(praise, 0.5);
    upperLine_->setVisible(false);
    saw_->setVisible(false);
    RewardBurst::finished(*this, gridCentre, starsZ);
    // The callback comes last because the scene removes this node in it; the lock must be released
    // before that.
    upperEnd_->run(sequence(moveTo(1, grid(512, 830)), delay(1), call([this] { lock_.release(); }), call(onSawn_)));
}

} // namespace wobbly
