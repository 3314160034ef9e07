#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of an XML property list. Asking for what is not there gives an absent value, never an error.
class Plist {
public:
    /// The root of a resource. A missing or malformed file is reported, and absent.
    static Plist load(std::string_view name);

    explicit operator bool() const { return present_; }

    std::string text(std::string_view fallback = "") const;
    float number(float fallback = 0) const;
    bool flag() const { return text_ == "true"; }

    /// The entry of a dictionary.
    const Plist& operator[](std::string_view key) const;
    /// The elements of an array, or the entries of a dictionary, in the file's order.
    const std::vector<Plist>& items() const { return items_; }
    /// The key under which a dictionary holds this value.
    const std::string& key() const { return key_; }

private:
    friend struct PlistParser;

    bool present_ = false;
    std::string key_;
    std::string text_;
    std::vector<Plist> items_;
};

} // namespace engine
