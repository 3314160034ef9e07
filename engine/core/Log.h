#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { debug, warning, missing };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Sends every line to `sink`. Without one, all but the debug lines go to standard error.
void setLogSink(LogSink sink);
void logToStandardError(LogLevel level, std::string_view line);
void logLine(LogLevel level, std::string_view line);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::warning, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine
