#pragma once

#include "tools/rehearse/Rehearsal.h"

#include <charconv>
#include <stdexcept>

namespace rehearse {

/// Runs one line of a script and returns its answer: "ok", a value, or "error: ...".
std::string runCommand(Rehearsal& rehearsal, std::string_view line);

/// Throws unless the whole text is a number from `lowest` to `highest`.
template <class T>
T parseNumber(std::string_view text, T lowest, T highest) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !(value >= lowest && value <= highest))
        throw std::invalid_argument(fmt::format("'{}' is not a number from {} to {}", text, lowest, highest));
    return value;
}

} // namespace rehearse
