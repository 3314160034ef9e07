/*
 * Counts the locks that hold a gate closed, so overlapping locks may end in any order.
 */
#include "Classes/rooms/common/TouchLock.h"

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
        // The lock held so far must be given back before gate_ is replaced, or its gate would stay
        // counted as closed.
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

} // namespace wobbly
