#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> readFile(const std::string& path);
/// Leaves either the old file or the whole new one, whenever the process dies.
[[nodiscard]] bool replaceFile(const std::string& path, std::string_view bytes);

/// Finds the game's files: resources by name, and what it saves in the writable directory.
class Files {
public:
    Files(std::string resourceDirectory, std::string writableDirectory);

    /// The path of a resource, whose name may differ in case. An absolute path stands for itself.
    std::optional<std::string> find(std::string_view name) const;
    /// The contents of a resource; one that cannot be read is reported.
    std::optional<std::string> read(std::string_view name);
    std::string writablePath(std::string_view name) const;

    /// Logs a "missing:" line, once for each name.
    void reportMissing(std::string_view name, std::string_view reason = "not found");

private:
    std::string resourceDirectory_;
    std::string writableDirectory_;
    std::set<std::string, std::less<>> reported_;
};

Files& files();

} // namespace engine
