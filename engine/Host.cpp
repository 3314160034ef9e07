/*
 * Gives a host's default answers: the system's clock, a seed from the standard random device, and
 * a log line for each request.
 */
#include "engine/Host.h"

#include "engine/core/Log.h"

#include <random>

namespace engine {

std::time_t Host::now() const {
    return std::time(nullptr);
}

std::uint64_t Host::randomSeed() const {
    return std::random_device()();
}

void Host::call(const HostCall& call) {
    logDebug("host call: {}({})", call.method, call.argument.value_or(""));
}

void Host::openUrl(const std::string& url) {
    logDebug("open URL: {}", url);
}

} // namespace engine
