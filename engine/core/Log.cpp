/*
 * Hands each line to the one sink set, or without one to standard error, debug lines left out.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogSink currentSink;
}

void setLogSink(LogSink sink) {
    currentSink = std::move(sink);
}

void logToStandardError(LogLevel, std::string_view line) {
    // A view need not end in a zero byte, so its length is passed.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void logLine(LogLevel level, std::string_view line) {
    if (currentSink)
        currentSink(level, line);
    else if (level != LogLevel::debug)
        logToStandardError(level, line);
}

} // namespace engine
