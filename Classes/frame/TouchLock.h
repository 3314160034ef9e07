#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <utility>

namespace wobbly {

/// Counts the locks on a layer's touches, and has it take them only while none holds.
class TouchGate {
public:
    explicit TouchGate(engine::Layer& layer) : layer_(layer) {}

    void close();
    void open();
    /// Makes the layer's switch agree with the count.
    void refresh() { layer_.setTouchEnabled(closed_ == 0); }

private:
    engine::Layer& layer_;
    int closed_ = 0;
};

/// The timed locks of a layer. They keep their own time, so nothing that the layer unschedules changes when one ends.
class TimedLocks final : public engine::Node {
public:
    explicit TimedLocks(std::weak_ptr<TouchGate> gate) : gate_(std::move(gate)) {}

    void lockFor(double seconds);

private:
    std::weak_ptr<TouchGate> gate_;
};

/// A lock held until it is released or dies. It outlives the gate harmlessly.
class [[nodiscard]] TouchLock {
public:
    TouchLock() = default;
    explicit TouchLock(const std::shared_ptr<TouchGate>& gate);
    TouchLock(TouchLock&& other) noexcept
        : gate_(std::exchange(other.gate_, {})), held_(std::exchange(other.held_, false)) {}
    TouchLock& operator=(TouchLock&& other) noexcept;
    TouchLock(const TouchLock&) = delete;
    TouchLock& operator=(const TouchLock&) = delete;
    ~TouchLock() { release(); }

    /// Only the first call counts.
    void release();
    bool held() const { return held_; }

private:
    std::weak_ptr<TouchGate> gate_;
    bool held_ = false;
};

/// A layer whose touches only locks switch: it takes them while no lock holds. Every scene is built on one, and
/// nothing else switches a scene's touches, its parts' included.
/// Each lock ends only itself: a timed one running out leaves a held one, and a release leaves a timed one running.
class GatedLayer : public engine::Layer {
public:
    /// Off for so long, whatever the layer unschedules meanwhile.
    void lockTouches(double seconds) { timedLocks_->lockFor(seconds); }
    /// Off until the lock is released or dies.
    TouchLock holdTouches() { return TouchLock(gate_); }
    /// Off from now until the action ends, or is stopped.
    engine::Action lockedFor(engine::Action action);

protected:
    GatedLayer() : timedLocks_(add(engine::make<TimedLocks>(gate_))) { gate_->refresh(); }

    /// Off for good.
    void endTouches();

private:
    std::shared_ptr<TouchGate> gate_ = std::make_shared<TouchGate>(*this);
    TimedLocks* timedLocks_;
    TouchLock endLock_;
};

} // namespace wobbly
