/*
 * Runs an Xvfb server as a child process and learns from its DAMAGE events when windows are drawn.
 * The constructor starts the server and opens the connection that the other methods share. For a
 * measurement, watchNewWindows comes before the program starts, awaitFirstFrame then yields its
 * window, and countFrames and countedFrames enclose the stretch to be counted. They all draw on
 * one event queue and drop what they do not need, so these phases must not overlap.
 */
#include "tools/benchmark/PrivateDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <map>
#include <stdexcept>

namespace benchmark {
namespace {

// Requests about windows that have just gone fail, and that is no fault of the benchmark's.
int ignoreError(Display*, XErrorEvent*) {
    // Xlib's default handler would end the process here.
    return 0;
}

// A window is entered when it is created, but its drawing is not looked at until it has been
// mapped.
struct Watched {
    Damage damage = 0;
    bool mapped = false;
};

} // namespace

struct PrivateDisplay::Connection {
    Display* display = nullptr;
    Window root = 0;
    // The number at which the extension's events begin; adding XDamageNotify gives the type to
    // compare with.
    int damageEvents = 0;
    std::map<Window, Watched> windows;
    /// Reports every change of the window whose frames are counted.
    Damage counting = 0;

    // Closing the connection also frees the damage objects made through it. The display is still
    // null if it could not be opened.
    ~Connection() {
        if (display)
            XCloseDisplay(display);
    }
};

PrivateDisplay::PrivateDisplay(const std::filesystem::path& folder) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    const std::filesystem::path log = folder / "xvfb.log";
    const int logFile = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Launch launch{{"/usr/bin/Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0", "1280x800x24",
                   "-nolisten", "tcp", "-noreset"},
                  environmentWith({}, {}),
                  logFile,
                  logFile,
                  pipeEnds[1]};
    server_ = std::make_unique<Child>(launch);
    // The parent's copy of the writing end must go, or a server that dies early would not show as
    // end of file below, and the wait would last the full 20 seconds.
    close(pipeEnds[1]);
    close(logFile);

    // The server writes its display's number once it listens.
    std::string number;
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(20);
    for (;;) {
        checkInterrupted();
        pollfd wait{pipeEnds[0], POLLIN, 0};
        if (Clock::now() > giveUp) {
            close(pipeEnds[0]);
            throw std::runtime_error("Xvfb did not start: " + readFile(log));
        }
        // Wakes at least ten times a second, so that an interrupt or the deadline is noticed while
        // the server is silent.
        if (poll(&wait, 1, 100) <= 0)
            continue;
        char letter = 0;
        // End of file before the newline means that the server has gone.
        if (read(pipeEnds[0], &letter, 1) != 1) {
            close(pipeEnds[0]);
            throw std::runtime_error("Xvfb did not start: " + readFile(log));
        }
        // The newline marks the number as complete: "99" and a newline make the display ":99".
        if (letter == '\n')
            break;
        number += letter;
    }
    close(pipeEnds[0]);
    name_ = ":" + number;

    connection_ = std::make_unique<Connection>();
    connection_->display = XOpenDisplay(name_.c_str());
    if (!connection_->display)
        throw std::runtime_error("cannot open the display " + name_);
    XSetErrorHandler(ignoreError);
    int damageErrors = 0;
    if (!XDamageQueryExtension(connection_->display, &connection_->damageEvents, &damageErrors))
        throw std::runtime_error("the X server has no DAMAGE extension");
    int major = 1;
    int minor = 1;
    // The protocol wants the client's version before other requests of the extension.
    XDamageQueryVersion(connection_->display, &major, &minor);
    connection_->root = DefaultRootWindow(connection_->display);
    // Reports the creation, mapping and destruction of the root's direct children, which are the
    // windows that awaitFirstFrame looks for.
    XSelectInput(connection_->display, connection_->root, SubstructureNotifyMask);
    // Waits until the server has handled the request, so a program started after this cannot
    // create its window unnoticed.
    XSync(connection_->display, False);
}

PrivateDisplay::~PrivateDisplay() {
    // The connection closes while the server still runs: Xlib ends the process when it finds its
    // server gone.
    connection_.reset();
    server_.reset();
}

// Windows already open are left out from here on, since a window is entered into the map by its
// creation event alone.
void PrivateDisplay::watchNewWindows() {
    for (const auto& [window, watched] : connection_->windows)
        XDamageDestroy(connection_->display, watched.damage);
    connection_->windows.clear();
    // True throws away all events in the queue, so none from an earlier program is taken for the
    // next one's.
    XSync(connection_->display, True);
}

std::optional<Picture> PrivateDisplay::capture(unsigned long window) {
    XWindowAttributes attributes;
    // The server refuses to read the image of a window that is not viewable.
    if (!XGetWindowAttributes(connection_->display, window, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    XImage* image = XGetImage(connection_->display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return std::nullopt;
    std::optional<Picture> picture;
    if (image->bits_per_pixel == 32)
        picture = Picture::fromRows(image->data, image->width, image->height, image->bytes_per_line);
    // The pixels have been copied by now, and freeing the image before the check keeps the throw
    // below from leaking it.
    XDestroyImage(image);
    if (!picture)
        throw std::runtime_error("the display is not of 32-bit pixels");
    return picture;
}

void PrivateDisplay::countFrames(unsigned long window) {
    Connection& x = *connection_;
    if (x.counting)
        XDamageDestroy(x.display, x.counting);
    // Raw rectangles are reported for each drawing without any XDamageSubtract, so no frame waits
    // on an answer from here.
    x.counting = XDamageCreate(x.display, window, XDamageReportRawRectangles);
    XSync(x.display, False);
}

// Ends the count that countFrames began, which must have been called first.
std::vector<unsigned long> PrivateDisplay::countedFrames() {
    Connection& x = *connection_;
    // Whatever the server sent until now is in hand after this; the events of other windows do not matter here.
    XSync(x.display, False);
    std::vector<unsigned long> times;
    while (XEventsQueued(x.display, QueuedAlready) > 0) {
        XEvent event;
        XNextEvent(x.display, &event);
        if (event.type != x.damageEvents + XDamageNotify)
            continue;
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        // One frame may arrive as several rectangles with one timestamp: 100, 100, 117 makes two
        // frames.
        if (damage.damage == x.counting && (times.empty() || times.back() != damage.timestamp))
            times.push_back(damage.timestamp);
    }
    XDamageDestroy(x.display, x.counting);
    // Cleared so that the next countFrames does not destroy it again.
    x.counting = 0;
    XSync(x.display, False);
    return times;
}

FirstFrame PrivateDisplay::awaitFirstFrame(Child& program, Clock::duration patience) {
    Connection& x = *connection_;
    const Clock::time_point giveUp = Clock::now() + patience;
    for (;;) {
        checkInterrupted();
        if (!program.running())
            throw std::runtime_error("the program exited before it showed a frame");
        if (Clock::now() > giveUp)
            throw std::runtime_error("the program showed no frame in time");
        // The socket is polled when Xlib's own queue is empty, as events already read would not
        // show there. The short wait brings the checks above round again.
        if (!XPending(x.display)) {
            pollfd wait{ConnectionNumber(x.display), POLLIN, 0};
            poll(&wait, 1, 50);
            continue;
        }
        // Events already in hand are stamped as they were read; the checks below may take milliseconds.
        const Clock::time_point read = Clock::now();
        // The number is fixed beforehand: capture talks to the server and may bring in newer
        // events, which must not get this older time.
        for (int waiting = XEventsQueued(x.display, QueuedAlready); waiting > 0; --waiting) {
            XEvent event;
            XNextEvent(x.display, &event);
            Window changed = 0;
            if (event.type == CreateNotify && event.xcreatewindow.parent == x.root) {
                const Window window = event.xcreatewindow.window;
                // This kind of damage reports once when its region stops being empty, then stays
                // silent until the region is emptied.
                x.windows[window].damage = XDamageCreate(x.display, window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && x.windows.contains(event.xmap.window)) {
                x.windows[event.xmap.window].mapped = true;
                // A window drawn before it was mapped may send no further damage, so mapping is
                // itself a reason to look.
                changed = event.xmap.window;
            } else if (event.type == DestroyNotify) {
                x.windows.erase(event.xdestroywindow.window);
            } else if (event.type == x.damageEvents + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                // Empties the region, so that the next drawing is reported; otherwise a blank
                // first drawing would be the last one heard of.
                XDamageSubtract(x.display, damage.damage, None, None);
                changed = damage.drawable;
            }
            // Events that name no window leave changed at 0, which is not in the map.
            if (const auto watched = x.windows.find(changed); watched == x.windows.end() || !watched->second.mapped)
                continue;
            // A window that is blank or already gone is passed over, and the wait goes on.
            if (std::optional<Picture> picture = capture(changed); picture && !blank(*picture))
                return {changed, read, std::move(*picture)};
        }
    }
}

} // namespace benchmark
