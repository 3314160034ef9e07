#pragma once

#include "engine/core/Log.h"

#include <exception>

namespace jni {

/// Runs the body of an entry point. An exception must not cross into the JVM: it costs a line of the log, and the
/// game carries on with the next call.
template <class Body>
void guarded(const char* entryPoint, Body&& body) noexcept {
    try {
        body();
    } catch (const std::exception& failure) {
        engine::logWarning("{}: {}", entryPoint, failure.what());
    } catch (...) {
        engine::logWarning("{}: an exception that says nothing", entryPoint);
    }
}

} // namespace jni
