#pragma once

#include "engine/graphics/Image.h"
#include "engine/graphics/RecordedFrame.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

/// How the checks draw a frame on the screen, as the renderer would, but leaving what it tells of the last frame drawn
/// as it was.
struct CheckDrawing {
    std::function<void(const RecordedFrame& frame)> whole;
    std::function<void(const RecordedFrame& frame, const std::vector<PixelBox>& boxes)> within;
};

/// For tests: proves that a frame drawn where it changed shows what the same frame drawn whole does, and counts the
/// frames that do not. The renderer calls it where a frame ends.
class FrameChecks {
public:
    explicit FrameChecks(CheckDrawing drawing) : drawing_(std::move(drawing)) {}

    /// Every frame that is not drawn whole is drawn whole again after it, and the two compared bit for bit.
    void setChecksDamage(bool checks) { checksDamage_ = checks; }
    bool checksDamage() const { return checksDamage_; }
    /// For tests that run far more frames than they show: the next frame is not drawn but checked, and let go. What
    /// differs from the frame checked before it at its place in the frame's order (`whereAnythingDiffers`), beyond
    /// the damage between the two, would show stale; so both are drawn there and compared bit for bit. Beyond that,
    /// the two draw every pixel alike, and within the damage a frame is drawn from its clear, as a whole one is: so a
    /// run of such frames is checked frame by frame, without drawing each.
    void checkNextFrameOnly() { checksOnly_ = true; }
    /// Whether the frame ending now is to be checked only; asked once a frame.
    bool takeCheckOnly() { return std::exchange(checksOnly_, false); }
    /// How many frames so checked differed from the same frame drawn whole.
    int staleFrames() const { return staleFrames_; }

    /// See `checkNextFrameOnly`. Keeps the frame, with its textures, to check the next one against; one whose batches
    /// ran before its end is only kept. What the check draws is gathered into at most `mostBoxes` boxes.
    void checkUnshown(RecordedFrame& frame, const ScreenPixels& screen, bool ranEarly, std::size_t mostBoxes);
    /// Draws the frame whole again over what drawing it within boxes left, and counts it if the two differ.
    void checkAgainstWhole(const RecordedFrame& frame, const ScreenPixels& screen);
    /// Where checking frames drew over what the surface held, which the next frame shown lacks; forgotten once taken.
    std::vector<PixelBox> takeOverdrawn() { return std::exchange(overdrawn_, {}); }
    /// The next frame shown is drawn whole, over all that checks drew.
    void forgetOverdrawn() { overdrawn_.clear(); }
    /// Nothing checked before can be counted on, as after a lost context or a new size.
    void forgetChecked() { checked_.reset(); }

private:
    /// Counts a stale frame, and tells of the first.
    void reportStale(const Image& drawn, const Image& expected, const PixelBox& box);

    CheckDrawing drawing_;
    bool checksDamage_ = false;
    bool checksOnly_ = false;
    /// The last frame checked without being drawn, with its textures.
    std::optional<RecordedFrame> checked_;
    std::vector<PixelBox> overdrawn_;
    int staleFrames_ = 0;
};

} // namespace engine
