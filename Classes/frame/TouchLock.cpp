/*
 * Keeps a layer's touches off by counting locks, so that overlapping locks can end in whatever
 * order. Making a `TouchLock` closes the gate and releasing it opens the gate again, one open for
 * each close. A lock refers to the gate weakly, so a release after the gate has died does nothing.
 */
#include "Classes/frame/TouchLock.h"

#include "engine/actions/Actions.h"

namespace wobbly {

void TouchGate::close() {
    ++closed_;
    refresh();
}

void TouchGate::open() {
    --closed_;
    refresh();
}

TouchLock::TouchLock(const std::shared_ptr<TouchGate>& gate) : gate_(gate), held_(true) {
    gate->close();
}

TouchLock& TouchLock::operator=(TouchLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is given up first; overwriting `held_` would leave its close
        // without an open.
        release();
        gate_ = std::exchange(other.gate_, {});
        held_ = std::exchange(other.held_, false);
    }
    return *this;
}

void TouchLock::release() {
    if (!std::exchange(held_, false))
        return;
    if (const std::shared_ptr<TouchGate> gate = gate_.lock())
        gate->open();
}

void TimedLocks::lockFor(double seconds) {
    TouchLock lock(gate_.lock());
    // A `TouchLock` can't be copied, so the closure shares it through a pointer.
    after(seconds, [lock = std::make_shared<TouchLock>(std::move(lock))] { lock->release(); });
}

engine::Action GatedLayer::lockedFor(engine::Action action) {
    auto lock = std::make_shared<TouchLock>(holdTouches());
    return engine::sequence(std::move(action), engine::call([lock] { lock->release(); }));
}

void GatedLayer::endTouches() {
    if (!endLock_.held())
        endLock_ = holdTouches();
}

} // namespace wobbly
