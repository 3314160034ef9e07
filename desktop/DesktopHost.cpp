/*
 * Settles both folders once, when the host is made, from the running program's path, the options
 * and the environment. The language is read from the environment anew at each call.
 */
#include "desktop/DesktopHost.h"

#include <filesystem>
#include <stdexcept>

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path findResources() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* relative : {RESOURCES_WHEN_BUILT, RESOURCES_WHEN_INSTALLED}) {
        if (std::error_code error; fs::is_directory(programFolder / relative, error))
            return programFolder / relative;
    }
    throw std::runtime_error("no pictures and sounds in " +
                             (programFolder / RESOURCES_WHEN_INSTALLED).lexically_normal().string());
}

fs::path userDataFolder() {
    // An unset or empty variable gives an empty path, which is not absolute, so it falls back on
    // the home folder just as a relative one does.
    const fs::path chosen = environment("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : fs::path(environment("HOME")) / ".local/share") / "wobbly-house";
}

} // namespace

DesktopHost::DesktopHost(const Options& options)
    : resourceDirectory_(findResources()), writableDirectory_(options.dataDirectory.value_or(userDataFolder())) {}

std::string DesktopHost::languageCode() const {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable gives way to the next. "de_AT.UTF-8" is cut to "de"; "C" has nothing
        // to cut and stays whole.
        if (const std::string locale = environment(name); !locale.empty())
            return locale.substr(0, locale.find_first_of("_.@"));
    }
    return "en";
}

} // namespace desktop
