/*
 * Stands in for the device: it supplies folders, date and language from the options, and writes
 * down sounds, host calls and opened URLs for a script or test to look at.
 */
#include "tools/rehearse/SimulatedHost.h"

#include <filesystem>
#include <stdexcept>

namespace rehearse {

TemporaryDirectory::TemporaryDirectory() : path_(std::filesystem::temp_directory_path() / "wobbly-house-XXXXXX") {
    // mkdtemp overwrites the X's in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("cannot make a temporary folder");
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool SoundRecorder::playEffect(engine::SoundId id, const engine::SoundFile& file, bool loop) {
    started.push_back(file.name);
    if (loop)
        loops[id] = file.name;
    return true;
}

bool SoundRecorder::playMusic(const engine::SoundFile& file, bool) {
    started.push_back(music = file.name);
    return true;
}

std::string SimulatedHost::resourceDirectory() const {
    return options_.resourceDirectory.empty() ? WOBBLY_RESOURCE_DIR : options_.resourceDirectory;
}

std::string SimulatedHost::writableDirectory() const {
    return options_.dataDirectory.empty() ? temporary_.path() : options_.dataDirectory;
}

std::time_t SimulatedHost::now() const {
    const Date& date = options_.date;
    // tm counts months from 0 and years from 1900, so June 2024 is 5 and 124. With -1 mktime works
    // out daylight saving itself.
    std::tm noon{
        .tm_hour = 12, .tm_mday = date.day, .tm_mon = date.month - 1, .tm_year = date.year - 1900, .tm_isdst = -1};
    return std::mktime(&noon) + static_cast<std::time_t>(secondsSimulated);
}

void SimulatedHost::call(const engine::HostCall& call) {
    Host::call(call);
    // The follow-up call, if there is one, is noted as a separate entry right after this one.
    calls.push_back(call.argument ? call.method + " " + *call.argument : call.method);
    if (call.thenOnResult)
        calls.push_back(*call.thenOnResult);
}

void SimulatedHost::openUrl(const std::string& url) {
    Host::openUrl(url);
    calls.push_back("open " + url);
}

} // namespace rehearse
