#pragma once

#include <string>
#include <string_view>

namespace bake {

/// Both throw std::runtime_error on failure.
std::string readFile(const std::string& path);
void writeFile(const std::string& path, std::string_view content);

} // namespace bake
