#include "engine/core/Store.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <charconv>
#include <filesystem>

namespace engine {
namespace {
// The file is one "key=value" line for each key, then this line, without which it was cut short.
constexpr std::string_view lastLine = "end\n";
} // namespace

Store::Store(std::string path) : path_(std::move(path)) {
    std::error_code error;
    if (!std::filesystem::exists(path_, error))
        return;
    const auto text = readFile(path_);
    if (!text || !parse(*text)) {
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
    dirty_ |= added || entry->second != value;
    entry->second = value;
}

void Store::flush() {
    if (!dirty_)
        return;
    std::string text;
    for (const auto& [key, value] : values_)
        text += fmt::format("{}={}\n", key, value);
    text += lastLine;
    if (replaceFile(path_, text))
        dirty_ = false;
    else
        logWarning("cannot write {}", path_);
}

bool Store::parse(std::string_view text) {
    while (text != lastLine) {
        const auto lineEnd = text.find('\n');
        const auto equals = text.substr(0, lineEnd).rfind('=');
        if (lineEnd == text.npos || equals == text.npos)
            return false;
        int value = 0;
        const auto [end, error] = std::from_chars(&text[equals + 1], &text[lineEnd], value);
        if (error != std::errc{} || end != &text[lineEnd])
            return false;
        values_.emplace(text.substr(0, equals), value);
        text.remove_prefix(lineEnd + 1);
    }
    return true;
}

void Store::setAside() {
    std::error_code error;
    std::string aside = path_ + ".damaged";
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy)
        aside = fmt::format("{}.damaged-{}", path_, copy);
    std::filesystem::rename(path_, aside, error);
    if (error)
        logWarning("{} is damaged and cannot be set aside: {}", path_, error.message());
    else
        logWarning("{} is damaged; set aside as {}", path_, aside);
}

} // namespace engine
