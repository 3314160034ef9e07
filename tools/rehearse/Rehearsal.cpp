/*
 * Drives the game one frame at a time on a simulated clock. An input method hands over one event
 * and then runs a frame, so the game has had a step to react before the caller looks at the
 * result. Running and drawing are separate: frame() steps the director, and the screen is drawn on
 * request, or in each frame when frames are checked.
 */
#include "tools/rehearse/Rehearsal.h"

#include "Classes/frame/GameApplication.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

#include <cxxabi.h>

#include <fmt/format.h>

#include <utility>

namespace rehearse {

using namespace engine;

Rehearsal::Rehearsal(const Options& options, LogSink log)
    : fps_(options.fps), host_(options), checksFrames_(options.checksFrames) {
    context_.emplace(options.width, options.height);
    // Set before the engine exists, so that "missing" lines from start-up are collected too. The
    // sink holds `this`, which is why the destructor has to replace it.
    setLogSink([this, log = std::move(log)](LogLevel level, std::string_view line) {
        if (level == LogLevel::missing)
            missing_.emplace_back(line);
        if (log)
            log(level, line);
    });
    engine_.emplace(host_, Size{static_cast<float>(options.width), static_cast<float>(options.height)});
    renderer().setChecksDamage(checksFrames_);
    engine_->run(std::make_unique<wobbly::GameApplication>());
}

Rehearsal::~Rehearsal() {
    // The engine goes while its drawing context, the host and the log sink are all still there.
    engine_.reset();
    setLogSink({});
}

void Rehearsal::frame(double seconds) {
    // The clock moves before the step, so code that asks for the time during this frame gets the
    // new one.
    host_.secondsSimulated += seconds;
    director().step(seconds);
    ++frames_;
    if (checksFrames_) {
        // Every frame is checked, and those that are shown drawn too.
        renderer().checkNextFrameOnly();
        const int stale = renderer().staleFrames();
        director().draw();
        if (renderer().staleFrames() > stale)
            staleFrames_.push_back(fmt::format("frame {} of {}", frames_, scene()));
    }
    if (afterFrame_)
        afterFrame_();
}

void Rehearsal::wait(double seconds) {
    // Rounds to whole frames: at 60 fps, 0.5 seconds is 30 frames, and 0.001 seconds is none at
    // all.
    for (long frames = std::lround(seconds * fps_); frames > 0; --frames)
        frame();
}

void Rehearsal::down(GridPoint point, int finger) {
    // The point is remembered for each finger, since up() is given none and lifts the finger where
    // it last was.
    input().touchDown(finger, fingers_[finger] = point);
    frame();
}

void Rehearsal::move(GridPoint point, int finger) {
    input().touchMove(finger, fingers_[finger] = point);
    frame();
}

void Rehearsal::up(int finger) {
    input().touchUp(finger, fingers_[finger]);
    frame();
}

void Rehearsal::back() {
    input().pressBackKey();
    frame();
}

// Takes two frames, one with finger 0 down and one after it is lifted.
void Rehearsal::tap(GridPoint point) {
    down(point);
    up();
}

void Rehearsal::open(SceneFactory factory) {
    director().pushScene(factory());
    frame();
}

std::string Rehearsal::scene() const {
    const Layer& layer = director().runningScene()->layer();
    // typeid on the reference gives the layer's actual class. The demangled text is allocated with
    // malloc, hence std::free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(layer).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    // "wobbly::View4" becomes "View4". Without a colon rfind gives npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

std::vector<Rect> Rehearsal::where(std::string_view picture) const {
    std::vector<Rect> boxes;
    director().runningScene()->forEachNode([&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (!sprite || sprite->picture() != picture || !sprite->shown())
            return;
        const Rect box = sprite->windowBox();
        const GridPoint lowerLeft = Vec2{box.left, box.bottom};
        const GridPoint upperRight = Vec2{box.right, box.top};
        boxes.push_back({lowerLeft.x, lowerLeft.y, upperRight.x, upperRight.y});
    });
    return boxes;
}

std::vector<std::string> Rehearsal::heard() {
    return std::exchange(host_.sound.started, {});
}

std::vector<std::string> Rehearsal::looping() const {
    std::vector<std::string> names;
    for (const auto& [id, name] : host_.sound.loops)
        names.push_back(name);
    return names;
}

bool Rehearsal::draw() {
    // The off-screen surface keeps its pixels, unless it was made anew or is drawn at another size.
    const Size pixels = renderer().surfacePixels();
    // Age 1 says the surface holds the previous drawing, 0 that its content cannot be built on.
    // The first draw gets 0, as drawnOn_ is still empty.
    renderer().setSurfaceAge(drawnOn_ == pixels ? 1 : 0);
    drawnOn_ = pixels;
    const int stale = renderer().staleFrames();
    const bool drawn = director().draw();
    if (renderer().staleFrames() > stale)
        staleFrames_.push_back(fmt::format("frame {} of {}", frames_, scene()));
    return drawn;
}

Image Rehearsal::screen() {
    draw();
    return renderer().read(nullptr);
}

void Rehearsal::loseContext() {
    // The size is read first because the new surface must match the old one. emplace() then
    // destroys the old context before it makes the new one.
    const Size pixels = renderer().surfacePixels();
    engine_->enterBackground();
    context_.emplace(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    // The new surface has the same size but none of the old pixels, so comparing sizes alone would
    // wrongly give age 1.
    drawnOn_.reset();
    engine_->restoreContext();
    engine_->enterForeground();
}

} // namespace rehearse
