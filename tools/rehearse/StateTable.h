#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace rehearse {

struct StateVariable {
    std::function<int()> get;
    std::function<void(int)> set;
};

/// An integer or flag of the global state, by a name such as "View4_Done" or "Level_no[3]".
std::optional<StateVariable> findStateVariable(std::string_view name);

} // namespace rehearse
