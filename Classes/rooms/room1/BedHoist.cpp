/*
 * Turns a circling finger on the crank into the descent of one bed part at a time. wind() reads
 * the dial, and payOut() shifts the chain one way and the ropes with the hanging part the other.
 * When the part's box meets its target box, snapPart() fixes it and advances placed_, the index
 * that says which part hangs now. UpSideMove() then sends the ropes back up for the next part, or
 * hides the gear and reports the end.
 */
#include "Classes/rooms/room1/BedHoist.h"

#include "engine/core/Log.h"

namespace wobbly {
namespace {

struct BedPart {
    /// As it hangs from the ceiling.
    Prop entering;
    /// It snaps in when it meets the box that it would have here.
    GridPoint target;
    // Where the part slides to once it has snapped in, which may differ from the target that
    // triggers it.
    GridPoint place;
    Sentence praise;
};

constexpr BedPart bedParts[] = {
    {{"View3_bed-obj4.png", {462, 721}}, {464, 233}, {464, 273}, "Thats good work.mp3"},
    {{"View3_bed-obj5.png", {463, 721}}, {464, 233}, {464, 303}, "Wow.mp3"},
    {{"View3_bed-obj6.png", {458, 721}}, {464, 475}, {465, 475}, "Thats good work.mp3"},
    {{"View3_bed-obj7.png", {462, 721}}, {464, 475}, {474, 475}, "Wow.mp3"},
};

constexpr Vec2 lowerEnd{0.5, 0};
constexpr Prop ropes[] = {
    {"View3_rope-Part5.png", {431, 854}},
    {"View3_rope-Part4.png", {506, 857}},
    {"View3_rope-Part3.png", {398, 802}},
    {"View3_rope-Part2.png", {542, 810}},
    {.picture = "View3_rope-Part1.png", .at = {471, 868}, .anchor = lowerEnd},
};
constexpr Prop chain{.picture = "View3_rope-0bj01.png", .at = {875, 2}, .anchor = lowerEnd};

// In window points.
constexpr float ropeStep = 3;
// Ten notches of lowering raise the chain by 9 points and bring the ropes and the part down by 30.
constexpr float chainStep = 0.9f;
constexpr float highestChain = 180;
constexpr float lowestChain = -10;

// Uses the part's own picture, so the target box is as large as the part that has to meet it.
Rect targetOf(const BedPart& part) {
    return boxOf({part.entering.picture, part.target});
}

void raise(Node& node, float points) {
    node.setY(node.position().y + points);
}

} // namespace

BedHoist::BedHoist(TaskSceneFrame& scene, std::function<void()> onAssembled)
    : scene_(scene), onAssembled_(std::move(onAssembled)) {}

void BedHoist::init() {
    addProp(*this, {"View3_bed-obj3.png", {526, 354}});
    for (const BedPart& part : bedParts) {
        parts_.push_back(addProp(*this, part.entering));
        // The first part alone is visible at the start; the others wait for UpSideMove() or
        // snapPart() to show them.
        parts_.back()->setVisible(parts_.size() == 1);
    }
    for (const Prop& rope : ropes)
        ropes_.push_back(addProp(*this, rope));
    addProp(*this, {"View3_bed-objPart.png", {468, 361}});
    chain_ = addProp(*this, chain);
    stand_ = addProp(*this, {"View3_obj01.png", {864, -12}});
    crank_ = addProp(*this, {"View3_obj02.png", {870, 163}, 0, evenScale});
}

void BedHoist::wind(const Touch& touch) {
    // This also fails once the bed is assembled, which keeps placed_ a valid index for the rest of
    // the method.
    if (!crankAt(touch.location))
        return letGo();

    const int before = dial_.degrees();
    dial_.turn(crank_->position(), touch);
    // Only an angle larger than before counts as lowering.
    const bool lowering = dial_.degrees() > before;
    const float chainY = chain_->position().y;
    if (lowering) {
        logDebug("Rope_Animation3->getPositionY()=={:f}", chainY);
    } else {
        logDebug("olddial1={}", before);
        logDebug("olddial1={}", dial_.degrees());
    }
    // Each direction is checked against its own limit, so a chain that has reached one end can
    // still be wound back from it. The check comes before the step, so the chain may pass a limit
    // by up to one step: at exactly 180 it still rises to 180.9.
    if (lowering ? chainY > highestChain : chainY < lowestChain)
        return letGo();

    payOut(lowering ? 1 : -1);
    crank_->setRotation(static_cast<float>(dial_.degrees()));
    rattle_.start();
    // A backward turn shows in the debug trace as two lines of its angle.
    if (!lowering) {
        logDebug("olddial={}", dial_.degrees());
        logDebug("olddial={}", dial_.degrees());
    }
    logDebug("dialRotation5==={:f}", chain_->position().y);
    if (parts_[placed_]->box().intersects(targetOf(bedParts[placed_])))
        snapPart();
}

void BedHoist::payOut(float direction) {
    raise(*chain_, direction * chainStep);
    for (Sprite* rope : ropes_)
        raise(*rope, -direction * ropeStep);
    raise(*parts_[placed_], -direction * ropeStep);
}

void BedHoist::snapPart() {
    // A quick hand brings a part down before the ropes are back to fetch it.
    parts_[placed_]->runAlone(sequence(show(), moveTo(0.3, bedParts[placed_].place)));
    scene_.cue(bedParts[placed_].praise, 0.5);
    // Must come before UpSideMove(), which takes placed_ as the next part or, at four, as the sign
    // that the bed is complete.
    ++placed_;
    UpSideMove();
}

void BedHoist::UpSideMove() {
    if (assembled()) {
        letGo();
        for (Sprite* gear : {chain_, stand_, crank_})
            gear->setVisible(false);
        for (Sprite* rope : ropes_)
            rope->setVisible(false);
        onAssembled_();
        return;
    }
    // ropes_ was filled in the order of the table, so the same index finds a rope's starting
    // place.
    for (std::size_t i = 0; i < ropes_.size(); ++i)
        ropes_[i]->runAlone(moveTo(1, ropes[i].at));
    chain_->runAlone(moveTo(1, chain.at));
    // The delay matches the one second that the ropes take to return, so the part appears when
    // they are back up.
    parts_[placed_]->run(sequence(delay(1), show()));
}

} // namespace wobbly
