#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace engine {

class AudioOutput;

/// A call of a static method of the activity that embeds the game.
struct HostCall {
    std::string className;
    std::string method;
    std::string signature;
    /// The one argument of a method that takes a string and returns nothing.
    std::optional<std::string> argument;
    /// A method without arguments or result, to call on the object that `method` returns.
    std::optional<std::string> thenOnResult;
};

/// Everything that comes from outside the game. The defaults suit a desktop.
class Host {
public:
    virtual ~Host() = default;

    virtual std::string resourceDirectory() const = 0;
    virtual std::string writableDirectory() const = 0;
    virtual AudioOutput& audioOutput() = 0;
    /// The two-letter code of the device's language, such as "en".
    virtual std::string languageCode() const = 0;

    virtual std::time_t now() const;
    virtual std::uint64_t randomSeed() const;

    /// Without an activity to ask, these two only log.
    virtual void call(const HostCall& call);
    virtual void openUrl(const std::string& url);
};

Host& host();

} // namespace engine
