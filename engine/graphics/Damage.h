#pragma once

#include "engine/graphics/RecordedFrame.h"

#include <deque>
#include <optional>
#include <vector>

namespace engine {

/// The parts of the screen that a frame has to draw again, gathered into a few boxes that cover little more than
/// what was added.
class Damage {
public:
    /// The screen, in whose bounds every box is kept.
    explicit Damage(PixelBox screen) : screen_(screen) {}

    void add(const PixelBox& box);
    void addScreen() { add(screen_); }
    bool empty() const { return boxes_.empty(); }
    /// Joins boxes wherever the join covers little that neither did, and then the closest ones until at most `most`
    /// are left.
    const std::vector<PixelBox>& gather(std::size_t most);
    const std::vector<PixelBox>& boxes() const { return boxes_; }
    /// Of the boxes as they are, overlaps counted twice.
    long area() const;
    /// Of the boxes as they are, overlaps counted once.
    long coveredArea() const;
    /// The parts of its boxes that lie outside all of these.
    Damage outside(const std::vector<PixelBox>& others) const;

private:
    PixelBox screen_;
    std::vector<PixelBox> boxes_;
};

/// Where the screen that `now` draws may differ from what `before` drew: the boxes of every quad that one draws and
/// the other does not, where it was and where it is. Batches are paired by their state, and quads within them by
/// place. What opaque quads hide wholly is best left out of both first.
Damage changesBetween(const RecordedFrame& before, const RecordedFrame& now, const ScreenPixels& screen);

/// The boxes of every quad that differs between the two frames at its place in their order, and of every batch that
/// differs in its state: beyond them, the two draw every pixel alike. Coarser than `changesBetween` and found without
/// it, to check it by.
Damage whereAnythingDiffers(const RecordedFrame& before, const RecordedFrame& now, const ScreenPixels& screen);

/// The damage of the last few frames shown, for a surface that holds an older one: one that holds the frame drawn
/// `age` frames before lacks the damage of the `age - 1` frames shown since, besides the new frame's own.
class DamageHistory {
public:
    /// More than a surface that tells its age is likely to need.
    static constexpr std::size_t kept = 4;

    /// Every box that a surface of this age lacks of a frame with this damage; none if it holds nothing to count on
    /// or is older than what is kept.
    std::optional<Damage> lacking(const Damage& damage, int age) const;
    /// A frame with this damage was shown.
    void shown(const Damage& damage);
    /// Nothing older can be counted on, as after a lost context.
    void forget() { frames_.clear(); }

private:
    std::deque<std::vector<PixelBox>> frames_;
};

} // namespace engine
