#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The values that survive a restart. A key that was never written reads as 0 or false.
class Store {
public:
    /// A damaged file is set aside as "<path>.damaged", and the store starts empty.
    explicit Store(std::string path);

    int getInt(std::string_view key) const;
    bool getBool(std::string_view key) const { return getInt(key) != 0; }
    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }

    /// Replaces the file in one step. If that fails the values stay in memory, for the next flush to try again.
    void flush();

private:
    bool parse(std::string_view text);
    void setAside();

    std::string path_;
    std::map<std::string, int, std::less<>> values_;
    bool dirty_ = false;
};

Store& store();

} // namespace engine
