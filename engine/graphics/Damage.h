#pragma once

#include <vector>

namespace engine {

/// A box of whole pixels on the screen, counted from its lower left. Its right column and top row are outside it.
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool empty() const { return right <= left || top <= bottom; }
    long area() const { return empty() ? 0 : static_cast<long>(right - left) * (top - bottom); }
    PixelBox joined(const PixelBox& other) const;
    PixelBox met(const PixelBox& other) const;

    bool operator==(const PixelBox&) const = default;
};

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
    /// Of the boxes as they are, overlaps counted twice.
    long area() const;

private:
    PixelBox screen_;
    std::vector<PixelBox> boxes_;
};

} // namespace engine
