/*
 * Keeps named whole numbers in memory and in a small text file. The constructor reads the file,
 * setters change only the memory and mark it dirty, and flush writes all of it out, so changes
 * last only once flush has succeeded.
 */
#include "engine/core/Store.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <charconv>
#include <filesystem>

namespace engine {
namespace {
// The file is one "key=value" line for each key, then this line, without which it was cut short.
constexpr std::string_view lastLine = "end";
} // namespace

Store::Store(std::string path) : path_(std::move(path)) {
    std::error_code error;
    if (!std::filesystem::exists(path_, error))
        return;
    const auto text = readFile(path_);
    if (!text || !parse(*text)) {
        // Parsing may have stored some lines before it failed.
        values_.clear();
        setAside();
    }
}

int Store::getInt(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
}

void Store::setInt(std::string_view key, int value) {
    const auto [entry, added] = values_.emplace(key, value);
    // A new key counts as a change even when its value is 0.
    dirty_ |= added || entry->second != value;
    entry->second = value;
}

void Store::flush() {
    if (!dirty_)
        return;
    std::string text;
    for (const auto& [key, value] : values_)
        text += fmt::format("{}={}\n", key, value);
    text += fmt::format("{}\n", lastLine);
    if (replaceFile(path_, text))
        dirty_ = false;
    else
        logWarning("cannot write {}", path_);
}

bool Store::parse(std::string_view text) {
    for (;;) {
        const auto lineEnd = text.find('\n');
        if (lineEnd == text.npos)
            return false;
        std::string_view line = text.substr(0, lineEnd);
        text.remove_prefix(lineEnd + 1);
        // A file that was copied through another system may end its lines in "\r\n".
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // Text after the last line means damage too.
        if (line == lastLine)
            return text.empty();
        // The last equals sign splits the line, so a key may contain one: "a=b=3" is key "a=b"
        // with value 3.
        const auto equals = line.rfind('=');
        if (equals == line.npos)
            return false;
        int value = 0;
        const auto digits = line.substr(equals + 1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // Refuses "12x", an empty value and numbers too large for an int.
        if (error != std::errc{} || end != digits.data() + digits.size())
            return false;
        values_.emplace(line.substr(0, equals), value);
    }
}

void Store::setAside() {
    std::error_code error;
    std::string aside = path_ + ".damaged";
    // Looks for a free name, "-2" being the second, since a rename could replace a file set aside
    // earlier.
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy)
        aside = fmt::format("{}.damaged-{}", path_, copy);
    std::filesystem::rename(path_, aside, error);
    if (error)
        logWarning("{} is damaged and cannot be set aside: {}", path_, error.message());
    else
        logWarning("{} is damaged; set aside as {}", path_, aside);
}

} // namespace engine
