#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace benchmark {

using Clock = std::chrono::steady_clock;

/// Ctrl-C, kill and hang-up stop the benchmark at its next wait, which throws `Interrupted`; whatever it started is
/// stopped on the way out. The programs that it starts are in process groups of their own, so that only it hears
/// Ctrl-C, and they die with it even when it is killed outright.
void stopOnSignals();
struct Interrupted {};
/// Throws `Interrupted` if a signal came.
void checkInterrupted();
/// Sleeps in short naps, so that a signal is heard.
void sleepUntil(Clock::time_point when);

/// A folder that is deleted with this object.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct Launch {
    std::vector<std::string> arguments;
    /// The whole environment, as NAME=VALUE.
    std::vector<std::string> environment;
    /// Where its standard output and error go; -1 keeps the benchmark's.
    int output = -1;
    int errors = -1;
    /// A descriptor that the program keeps open.
    int kept = -1;
};

/// A program that the benchmark started; it is stopped when this object goes.
class Child {
public:
    explicit Child(const Launch& launch);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    /// False once it has exited.
    bool running();
    /// Asks it to quit, and kills it if it has not within a few seconds. Returns its wait status.
    int stop();
    /// Waits for it to exit of itself. Returns its wait status.
    int wait();

private:
    pid_t pid_ = 0;
    bool reaped_ = false;
    int status_ = 0;
};

/// This process's environment with some names set anew and some taken out.
std::vector<std::string> environmentWith(const std::vector<std::string>& set, const std::vector<std::string>& unset);

std::string readFile(const std::filesystem::path& path);

} // namespace benchmark
