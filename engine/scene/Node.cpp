/*
 * Keeps the tree of nodes: who owns whom, drawing order, transforms and the running state.
 * Children stay sorted by z-order, which both insertion and drawing rely on. Entering or leaving a
 * running scene spreads from parent to child.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <cassert>

namespace engine {

Node::~Node() {
    // A child may outlive its parent if someone else holds it, and must not keep a dangling
    // pointer.
    for (const Ptr<Node>& child : children_)
        child->parent_ = nullptr;
}

Transform Node::toParent() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}};
    if (skew_ != Vec2{})
        transform = transform * Transform{{1, std::tan(radians(skew_.y))}, {std::tan(radians(skew_.x)), 1}};
    if (rotation_ != 0) {
        const float cosine = std::cos(radians(rotation_));
        const float sine = std::sin(radians(rotation_));
        transform = Transform{{cosine, -sine}, {sine, cosine}} * transform;
    }
    const Vec2 pivot = anchor_ * contentSize_.extent();
    // Skew applies first, then scale, then rotation, all about the pivot. With size 100 by 50, a
    // centred anchor and scale 2, the pivot (50, 25) goes to (100, 50), so a node placed by its
    // corner at (0, 0) gets origin (-50, -25) and its pivot stays at (50, 25).
    transform.origin = position_ + ((placedByCorner_ ? pivot : Vec2{}) - transform.applyToOffset(pivot));
    return transform;
}

Transform Node::toWindow() const {
    return parent_ ? parent_->toWindow() * toParent() : toParent();
}

void Node::adopt(Ptr<Node> child, int zOrder) {
    assert(child && !child->parent_);
    Node& added = *child;
    added.parent_ = this;
    added.zOrder_ = zOrder;
    insert(std::move(child));
    added.setRunning(running_);
}

void Node::insert(Ptr<Node> child) {
    // The upper bound puts a child after its equals: a new 0 among 0, 0, 1 lands third.
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_);
    children_.insert(place, std::move(child));
}

Ptr<Node> Node::extract(const Node& child) {
    const auto place = std::ranges::find(children_, &child, &Ptr<Node>::get);
    Ptr<Node> extracted = std::move(*place);
    children_.erase(place);
    return extracted;
}

void Node::removeFromParent() {
    if (!parent_)
        return;
    // The director takes over the parent's hold first, so this node survives the callbacks below.
    director().releaseAfterFrame(parent_->extract(*this));
    parent_ = nullptr;
    setRunning(false);
    forEachNode([](Node& node) {
        node.stopActions();
        node.unscheduleAll();
    });
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    if (parent_)
        parent_->insert(parent_->extract(*this));
}

void Node::setRunning(bool running) {
    if (running_ == running)
        return;
    static unsigned long entries = 0;
    entryOrder_ = ++entries;
    running_ = running;
    running ? onEnter() : onExit();
    // `onEnter` and `onExit` may change the children, so the loop walks a copy and skips those
    // that have since left. Passing `running_` rather than the argument respects a change made by
    // a callback.
    for (const Ptr<Node>& child : std::vector(children_)) {
        if (child->parent_ == this)
            child->setRunning(running_);
    }
}

void Node::runAlone(const Action& action) {
    stopActions();
    run(action);
}

void Node::unscheduleAll() {
    timers_.cancelAll();
    unscheduleUpdate();
}

void Node::visit(const Transform& parentToWindow, Color inheritedTint) {
    if (!visible_)
        return;
    const Transform transform = parentToWindow * toParent();
    const Color tint = tint_ * inheritedTint;
    const Color passedOn = passesTint_ ? tint : colors::white;

    // The iterator carries on after `draw`, so `draw` must not add or remove children of this
    // node.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child)
        (*child)->visit(transform, passedOn);
    draw(transform, tint);
    for (; child != children_.end(); ++child)
        (*child)->visit(transform, passedOn);
}

} // namespace engine
