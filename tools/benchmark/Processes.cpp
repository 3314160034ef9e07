/*
 * Turns stop signals into an exception thrown at the benchmark's own waits, and ties temporary
 * folders and child programs to the lifetime of C++ objects. A signal handler only sets a flag;
 * the waits poll it and throw `Interrupted`, and unwinding then runs the destructors that stop
 * children and delete folders. `Child` forks once, then learns of the exit by polling, and keeps
 * the wait status for later calls.
 */
#include "tools/benchmark/Processes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace benchmark {
namespace {

volatile std::sig_atomic_t signalled = 0;

void noteSignal(int) {
    signalled = 1;
}

// The result borrows each string's characters, so `strings` must outlive it unchanged. The closing
// null is how `execve` finds the end of both lists.
std::vector<char*> pointers(const std::vector<std::string>& strings) {
    std::vector<char*> result;
    result.reserve(strings.size() + 1);
    for (const std::string& string : strings)
        result.push_back(const_cast<char*>(string.c_str()));
    result.push_back(nullptr);
    return result;
}

} // namespace

void stopOnSignals() {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

void checkInterrupted() {
    if (signalled)
        throw Interrupted{};
}

void sleepUntil(Clock::time_point when) {
    for (;;) {
        checkInterrupted();
        const Clock::time_point now = Clock::now();
        if (now >= when)
            return;
        // A deadline 120 ms away is slept as 50, 50 and about 20 ms, with the flag checked before
        // each nap.
        std::this_thread::sleep_for(std::min<Clock::duration>(when - now, std::chrono::milliseconds(50)));
    }
}

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + ".XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Child::Child(const Launch& launch) {
    // Made before the fork: the child may only make async-signal-safe calls.
    const std::vector<char*> arguments = pointers(launch.arguments);
    const std::vector<char*> environment = pointers(launch.environment);
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("cannot start " + launch.arguments.front());
    if (pid_ == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died between `fork` and `prctl`, no death signal would ever come; a
        // changed parent id reveals that.
        if (getppid() != parent)
            _exit(127);
        if (launch.output >= 0)
            dup2(launch.output, STDOUT_FILENO);
        if (launch.errors >= 0)
            dup2(launch.errors, STDERR_FILENO);
        // Clears close-on-exec, which would otherwise shut the descriptor at `execve`.
        if (launch.kept >= 0)
            fcntl(launch.kept, F_SETFD, 0);
        execve(arguments.front(), arguments.data(), environment.data());
        _exit(127);
    }
}

Child::~Child() {
    if (!reaped_)
        stop();
}

bool Child::running() {
    // Once reaped, the pid may be given to another process, so `reaped_` prevents any further wait
    // or kill on it.
    if (!reaped_ && waitpid(pid_, &status_, WNOHANG) == pid_)
        reaped_ = true;
    return !reaped_;
}

// Naps without `checkInterrupted`, because the destructor calls this while `Interrupted` may
// already be unwinding, and a second exception would end the process.
int Child::stop() {
    if (!running())
        return status_;
    kill(pid_, SIGTERM);
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(5);
    while (running() && Clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (running()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
        reaped_ = true;
    }
    return status_;
}

int Child::wait() {
    while (running()) {
        checkInterrupted();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status_;
}

std::vector<std::string> environmentWith(const std::vector<std::string>& set, const std::vector<std::string>& unset) {
    std::vector<std::string> result;
    // An entry without `=` counts as a name in full.
    const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    for (char** entry = environ; *entry; ++entry) {
        const std::string name = nameOf(*entry);
        const bool replaced = std::ranges::any_of(set, [&](const std::string& s) { return nameOf(s) == name; });
        if (!replaced && std::ranges::find(unset, name) == unset.end())
            result.emplace_back(*entry);
    }
    // Appended unfiltered, so a name in both lists ends up set.
    result.insert(result.end(), set.begin(), set.end());
    return result;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace benchmark
