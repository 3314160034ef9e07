#pragma once

#include "tools/benchmark/Figures.h"
#include "tools/benchmark/Processes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace benchmark {

/// A top-level window's first frame: when it was shown, and what it showed.
struct FirstFrame {
    unsigned long window = 0;
    Clock::time_point shown;
    Picture picture;
};

/// An X server of the benchmark's own, on a free display of 1280 x 800 at 24 bits, that only its programs use, and
/// a connection to it that watches their windows from outside.
class PrivateDisplay {
public:
    /// Keeps the server's log in `folder`.
    explicit PrivateDisplay(const std::filesystem::path& folder);
    ~PrivateDisplay();

    /// As DISPLAY names it.
    const std::string& name() const { return name_; }

    /// Forgets the windows seen so far; call it just before starting a program.
    void watchNewWindows();
    /// Waits for the first frame that a new top-level window shows: the first damage to it after which it is not
    /// of one colour. Throws if `program` exits first or nothing is shown in time.
    FirstFrame awaitFirstFrame(Child& program, Clock::duration patience);
    /// What a window shows now; nothing if it is gone.
    std::optional<Picture> capture(unsigned long window);
    /// Notes, until `countedFrames`, when the window's content changes, as each frame shown changes it.
    void countFrames(unsigned long window);
    /// The times of the changes since `countFrames`, in milliseconds of the X server's clock, which stamps each as it
    /// happens however late the benchmark reads it; each time once.
    std::vector<unsigned long> countedFrames();

private:
    struct Connection;

    std::string name_;
    std::unique_ptr<Child> server_;
    std::unique_ptr<Connection> connection_;
};

} // namespace benchmark
