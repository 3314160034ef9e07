#pragma once

#include "engine/actions/ActionList.h"
#include "engine/actions/TimerList.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Owns a node. Once it has a parent, the parent's hold is enough and a plain pointer will do.
template <class T>
using Ptr = std::shared_ptr<T>;

/// A thing in the scene graph: a place, a size, children, and actions and schedules of its own.
/// A removed node lives to the end of the frame, so any callback may remove any node.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// The place of the anchor in the parent's space.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    Vec2 skew() const { return skew_; }
    void setSkew(Vec2 degrees) { skew_ = degrees; }
    /// As a share of the content size; the centre unless set.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }

    Transform toParent() const;
    Transform toWindow() const;
    Vec2 windowToLocal(Vec2 point) const { return toWindow().undo(point); }
    /// The upright box round the content, in the parent's space, whether or not the node is visible.
    Rect box() const { return toParent().apply(Rect::of(contentSize_)); }
    Rect windowBox() const { return toWindow().apply(Rect::of(contentSize_)); }
    /// Whether the box holds a point of the parent's space.
    bool contains(Vec2 point) const { return box().contains(point); }
    bool meets(const Node& sibling) const { return box().intersects(sibling.box()); }

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so are all its ancestors.
    bool shown() const { return visible_ && (!parent_ || parent_->shown()); }
    /// The tint, without the opacity.
    Color color() const { return {tint_.r, tint_.g, tint_.b}; }
    void setColor(Color color) { tint_ = {color.r, color.g, color.b, tint_.a}; }
    int opacity() const { return tint_.a; }
    void setOpacity(int opacity) { tint_.a = static_cast<std::uint8_t>(opacity); }

    /// Children draw by z-order, then by arrival; those below 0 behind their parent.
    template <class T>
    T* add(Ptr<T> child, int zOrder = 0) {
        T* added = child.get();
        adopt(std::move(child), zOrder);
        return added;
    }
    /// Also ends the actions and schedules of the node and of everything in it.
    void removeFromParent();
    Node* parent() const { return parent_; }
    const std::vector<Ptr<Node>>& children() const { return children_; }
    int zOrder() const { return zOrder_; }
    /// Moves the node to the end of its equals, even if the z-order is the same.
    void setZOrder(int zOrder);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// Calls `visitor` with this node and everything in it, parents first. It must not add or remove nodes.
    void forEachNode(const auto& visitor) {
        visitor(*this);
        for (const Ptr<Node>& child : children_)
            child->forEachNode(visitor);
    }
    /// Whether it is in the running scene. Actions and schedules wait while it is not.
    bool running() const { return running_; }

    void run(const Action& action) { actions_.run(action, *this); }
    /// Stops the node's actions and runs this one.
    void runAlone(const Action& action);
    void stopActions() { actions_.stopAll(); }
    int actionCount() const { return actions_.count(); }

    /// Schedules are keyed by method. Scheduling one that is pending changes its time and does not restart it.
    /// An interval of 0 is every frame.
    template <class T>
    void schedule(void (T::*method)(), double interval = 0) {
        schedule(method, interval, interval);
    }
    template <class T>
    void schedule(void (T::*method)(), double interval, double firstAfter) {
        timers_.add({keyOf(method), bound(method), firstAfter, interval});
    }
    template <class T>
    void scheduleOnce(void (T::*method)(), double delay) {
        timers_.add({keyOf(method), bound(method), delay});
    }
    template <class T>
    void unschedule(void (T::*method)()) {
        timers_.cancel(keyOf(method));
    }
    template <class T>
    bool isScheduled(void (T::*method)()) const {
        return timers_.has(keyOf(method));
    }
    /// A schedule without a key: only `unscheduleAll` cancels it.
    void after(double delay, std::function<void()> callback) { timers_.add({"", std::move(callback), delay}); }
    void scheduleUpdate() { updating_ = true; }
    void unscheduleUpdate() { updating_ = false; }
    /// The per-frame update too.
    void unscheduleAll();

    /// Holds the actions and schedules of this node, not those of its children.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool paused() const { return paused_; }

    /// Draws the node and its children into the renderer's target, as if its parent were the window.
    void visit() { visit({}, colors::white); }

protected:
    /// Set-up that needs the finished object; `make` calls it.
    virtual void init() {}
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void update(float /*seconds*/) {}
    virtual void draw(const Transform& /*toWindow*/, Color /*tint*/) {}
    virtual void visit(const Transform& parentToWindow, Color inheritedTint);

    /// The position is then that of the lower-left corner; the anchor stays the pivot.
    void placeByCorner() { placedByCorner_ = true; }
    void passTintToChildren() { passesTint_ = true; }

private:
    friend class Director;
    friend class Input;
    template <class T, class... Args>
    friend Ptr<T> make(Args&&... args);

    template <class Method>
    static std::string keyOf(Method method) {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }
    template <class T>
    std::function<void()> bound(void (T::*method)()) {
        return [self = static_cast<T*>(this), method] { (self->*method)(); };
    }

    void adopt(Ptr<Node> child, int zOrder);
    void insert(Ptr<Node> child);
    Ptr<Node> extract(const Node& child);
    void setRunning(bool running);

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 skew_;
    Vec2 anchor_{0.5, 0.5};
    Size contentSize_;
    float rotation_ = 0;
    Color tint_;
    int zOrder_ = 0;
    int tag_ = -1;
    unsigned long entryOrder_ = 0;
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool passesTint_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool updating_ = false;

    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    ActionList actions_;
    TimerList timers_;
};

/// Constructs a node and runs its `init`.
template <class T, class... Args>
Ptr<T> make(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Node&>(*node).init();
    return node;
}

/// A weak pointer to a node that may go away: null from then on.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* node) : node_(node), alive_(node ? node->weak_from_this() : std::weak_ptr<Node>()) {}

    T* get() const { return alive_.expired() ? nullptr : node_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* node_ = nullptr;
    std::weak_ptr<Node> alive_;
};

} // namespace engine
