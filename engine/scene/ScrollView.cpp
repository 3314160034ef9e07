/*
 * Scrolls a content node vertically inside a clipped box. Touch handlers move the content
 * directly, while update() measures the finger's speed and, after release, either coasts or
 * springs back. Both work on the content's y offset, which rests between lowestOffset_ and 0.
 */
#include "engine/scene/ScrollView.h"

#include "engine/graphics/Renderer.h"

#include <algorithm>

namespace engine {
namespace {
// Rates of decay, per second.
constexpr float friction = 5;
constexpr float spring = 18;
constexpr float speedMemory = 30;
// The share of a finger's move that the content follows beyond its ends.
constexpr float stretch = 0.35f;
} // namespace

// A view of 300 over content of 800 gives a lowest offset of -500, where the top shows. Content
// shorter than the view gives 0, so it always springs back to the bottom.
ScrollView::ScrollView(Size view, float contentHeight)
    : content_(add(make<Node>())), lowestOffset_(std::min(0.0f, view.height - contentHeight)) {
    setContentSize(view);
    takeTouchesOneByOne({.priority = 0, .swallows = false});
    setTouchEnabled(true);
    scheduleUpdate();
}

float ScrollView::overshoot() const {
    const float offset = content_->position().y;
    return offset - std::clamp(offset, lowestOffset_, 0.0f);
}

bool ScrollView::ccTouchBegan(const Touch& touch) {
    // One finger drags at a time; a second is refused until the first ends or is cancelled.
    if (finger_ || !shown() || !windowBox().contains(touch.location))
        return false;
    finger_ = touch.id;
    speed_ = 0;
    return true;
}

void ScrollView::ccTouchMoved(const Touch& touch) {
    const float move = touch.location.y - touch.previous.y;
    content_->setY(content_->position().y + (overshoot() == 0 ? move : move * stretch));
}

void ScrollView::ccTouchEnded(const Touch&) {
    finger_.reset();
}

void ScrollView::ccTouchCancelled(const Touch&) {
    finger_.reset();
}

void ScrollView::update(float seconds) {
    if (seconds <= 0)
        return;
    float offset = content_->position().y;
    if (finger_) {
        // Smooths the speed over recent frames, so one uneven last move does not decide the
        // coasting. The decay depends on elapsed time, not on the number of frames.
        speed_ = std::lerp((offset - offsetLastFrame_) / seconds, speed_, std::exp(-speedMemory * seconds));
    } else if (const float beyond = overshoot(); beyond != 0) {
        offset -= std::abs(beyond) < 0.1f ? beyond : beyond * (1 - std::exp(-spring * seconds));
        speed_ = 0;
    } else {
        offset += speed_ * seconds;
        speed_ = std::abs(speed_) < 1 ? 0 : speed_ * std::exp(-friction * seconds);
    }
    content_->setY(offsetLastFrame_ = offset);
}

void ScrollView::visit(const Transform& parentToWindow, Color inheritedTint) {
    const std::optional<Rect> outer = renderer().clip();
    renderer().setClip(parentToWindow.apply(box()));
    Layer::visit(parentToWindow, inheritedTint);
    renderer().setClip(outer);
}

} // namespace engine
