/*
 * Drives four bolts in with two blows each, following a table that has one row per blow. A tap
 * takes a touch lock and sets the hammer moving; awaitTap() ends that movement by facing the
 * hammer to the next bolt and releasing the lock. The count of blows struck picks the bolt, its
 * picture and the table row. The last blow ends in the callback instead of awaitTap(), so this
 * node goes on holding the lock.
 */
#include "Classes/rooms/room1/BedHammer.h"

#include "Classes/frame/RewardBurst.h"
#include "engine/audio/Audio.h"

#include <optional>

namespace wobbly {
namespace {

/// Those on the left are flipped, and so is the hammer while it works there.
constexpr Prop bolts[] = {
    {.picture = "View3_bolt01.png", .at = {235, 480}, .flipped = true},
    {.picture = "View3_bolt01.png", .at = {252, 288}, .flipped = true},
    {.picture = "View3_bolt01.png", .at = {676, 288}},
    {.picture = "View3_bolt01.png", .at = {680, 480}},
};

/// How a bolt looks after its first blow and after its second.
constexpr std::string_view drivenBolt[] = {"View3_bolt02.png", "View3_bolt03.png"};
constexpr std::size_t blowsPerBolt = std::size(drivenBolt);

// An unset point leaves out that movement, and an empty remark leaves the scene's voice alone.
struct Blow {
    /// Where the hammer follows the bolt to as it swings, and where it goes afterwards.
    std::optional<GridPoint> lunge;
    std::optional<GridPoint> moveOn;
    Sentence remark;
};

// Rows go in pairs in the order of the bolts, so the second row of a pair is the one that moves on
// to the next bolt or, at the end, out to the side.
constexpr Blow blows[std::size(bolts) * blowsPerBolt] = {
    {.lunge = {{190, 418}}, .remark = "Thats good work.mp3"},
    {.lunge = {{200, 408}}, .moveOn = {{207, 230}}},
    {.lunge = {{217, 220}}},
    {.lunge = {{217, 210}}, .moveOn = {{730, 235}}},
    {.lunge = {{720, 225}}},
    {.lunge = {{720, 220}}, .moveOn = {{720, 410}}},
    {},
    {.moveOn = {{1200, 410}}, .remark = "The bed is ready now.mp3"},
};

} // namespace

BedHammer::BedHammer(TaskSceneFrame& scene, std::function<void()> onBolted)
    : scene_(scene), onBolted_(std::move(onBolted)) {}

void BedHammer::init() {
    for (const Prop& bolt : bolts)
        bolts_.push_back(addProp(*this, bolt));
    hint_ = HintHand(*this, {"View3_hand.png", {1222, 422}});
    hint_.slideTo({1022, 422}, HintHand::steady);
    hammer_ = addProp(*this, {"View12_hammer.png", {1136, 376}});
    hammer_->run(moveTo(0.5, grid(936, 422)));
}

void BedHammer::tap(Vec2 point) {
    if (struck_ == std::size(blows) || !hammer_->contains(point))
        return;
    lock_ = scene_.holdTouches();
    if (taken_)
        strike();
    else
        takeHammer();
    playEffect("hammer.mp3");
}

void BedHammer::takeHammer() {
    taken_ = true;
    hint_.slideTo(hint_.sprite().position() + grid(350, 0), {0.4, Ease::none});
    hammer_->setFlippedX(true);
    hammer_->runAlone(sequence(moveTo(0.4, grid(180, 428)), call([this] { awaitTap(); })));
}

void BedHammer::strike() {
    const Blow& blow = blows[struck_];
    // With struck_ at 5, 5 / 2 gives the third bolt and 5 % 2 its second picture.
    Sprite& bolt = *bolts_[struck_ / blowsPerBolt];
    bolt.setPicture(drivenBolt[struck_ % blowsPerBolt]);
    addParticles(*this, "HammerParticle.plist", bolt.position())->removeWhenDone();
    if (!blow.remark.empty())
        scene_.cue(blow.remark, 0.5);
    // Counted before the steps are built, so that the last blow is recognised below and awaitTap()
    // looks at the bolt that comes next.
    ++struck_;

    const float swing = bolt.flippedX() ? 10 : -10;
    std::vector<Action> steps{rotateTo(0.3, swing), rotateTo(0.3, -swing)};
    if (blow.moveOn)
        steps.push_back(moveTo(0.3, *blow.moveOn));
    steps.push_back(struck_ == std::size(blows) ? call(onBolted_) : call([this] { awaitTap(); }));
    hammer_->run(sequence(std::move(steps)));
    // This runs beside the sequence and lasts as long as the first half of the swing, so it is
    // over before moveOn starts at 0.6 seconds.
    if (blow.lunge)
        hammer_->run(moveTo(0.3, *blow.lunge));
}

void BedHammer::awaitTap() {
    // Must not be reached after the eighth blow: 8 / 2 would index a fifth bolt.
    hammer_->setFlippedX(bolts_[struck_ / blowsPerBolt]->flippedX());
    lock_.release();
}

} // namespace wobbly
