/*
 * Lets the player pick one of five pictures and hang it on the screw. Choosing a small frame takes
 * hold of its big picture, dragging brings that out once the finger is clear of the panel, and
 * covering the screw hangs it and sends the panel away. Letting go earlier puts the picture out of
 * sight again.
 */
#include "Classes/rooms/room4/FramePanel.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace wobbly {
namespace {

struct Frame {
    float panelY;
    /// Where its ring is on the screw.
    GridPoint hanging;
};

constexpr Frame frames[] = {
    {646, {511, 420}}, {514, {509, 443}}, {385, {509, 417}}, {250, {510, 448}}, {125, {508, 438}},
};

constexpr int panelZ = 15;
constexpr float hiddenX = -250;
// Converted here because it is compared with a touch; hiddenX stays in grid units, which slideTo()
// converts.
constexpr float clearOfPanel = gridX(250);
constexpr Vec2 frameScale = gridScale * 0.8;

} // namespace

void FramePanel::set_frame(Node& scene, Vec2 screw) {
    // A box without area would meet nothing.
    const Rect target = Rect::between(screw, screw + Vec2{0.01, 0.01});
    panel_ = addProp(scene, {"view_18_panel.png", {hiddenX, 385}, panelZ});
    // Both lists are filled in the order of `frames`, so one index serves all three; the number in
    // the file names, and the one dragTo() returns, is that index plus one.
    for (int number = 1; const Frame& frame : frames) {
        const auto addFrame = [&](const std::string& picture) {
            return addProp(scene, {picture, {hiddenX, frame.panelY}, panelZ, frameScale});
        };
        smallFrames_.push_back(addFrame(fmt::format("view_18_panel_frame-0{}.png", number)));
        pictures_.add({.node = addFrame(fmt::format("view_18_frame-0{}.png", number)), .target = target});
        ++number;
    }
}

void FramePanel::set_frame_out() const {
    slideTo(hiddenX, hiddenX);
}

void FramePanel::slideTo(float panelX, float framesX) const {
    panel_->runAlone(swoopTo(0.5, {gridX(panelX), panel_->position().y}));
    for (Sprite* frame : smallFrames_)
        frame->runAlone(swoopTo(0.5, {gridX(framesX), frame->position().y}));
}

void FramePanel::choose(Vec2 point) {
    // Once a picture hangs, no other can be chosen.
    if (pictures_.held() || pictures_.usedCount() > 0)
        return;
    for (int index = 0; index < std::ssize(smallFrames_); ++index) {
        if (smallFrames_[index]->contains(point)) {
            playClick();
            pictures_.hold(index);
        }
    }
}

std::optional<int> FramePanel::dragTo(Vec2 point) {
    const std::optional<int> index = pictures_.held();
    // The tests run from left to right, so the big picture isn't moved while the finger is still
    // over the panel.
    if (!index || point.x < clearOfPanel || !pictures_.dragTo(point))
        return std::nullopt;
    playEffect("picture hang.mp3");
    pictures_.piece(*index).node->runAlone(eased(Ease::bounceInOut, moveTo(0.3, frames[*index].hanging)));
    pictures_.use();
    set_frame_out();
    return *index + 1;
}

void FramePanel::letGo() {
    if (const std::optional<int> index = pictures_.held())
        park(*pictures_.piece(*index).node);
    pictures_.drop();
}

} // namespace wobbly
