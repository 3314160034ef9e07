/*
 * Checks damage by drawing the same region twice on the screen and comparing the pixels read back.
 * One path compares a frame with the one kept before it, outside the damage between them; the
 * other compares a frame drawn within boxes with the same frame drawn whole. Both end in one count
 * of mismatches.
 */
#include "engine/graphics/FrameChecks.h"

#include "engine/core/Log.h"
#include "engine/graphics/Damage.h"
#include "engine/graphics/GlPainter.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine {

void FrameChecks::checkUnshown(RecordedFrame& frame, const ScreenPixels& screen, bool ranEarly, std::size_t mostBoxes) {
    if (checked_ && !ranEarly && frame.clearsFirst(screen) && checked_->clearsFirst(screen)) {
        const Damage damage = changesBetween(*checked_, frame, screen);
        Damage unsure = whereAnythingDiffers(*checked_, frame, screen).outside(damage.boxes());
        if (!unsure.gather(mostBoxes).empty()) {
            std::vector<Image> before;
            drawing_.within(*checked_, unsure.boxes());
            for (const PixelBox& box : unsure.boxes())
                before.push_back(GlPainter::read(box));
            drawing_.within(frame, unsure.boxes());
            for (std::size_t box = 0; box < before.size(); ++box) {
                const PixelBox& checked = unsure.boxes()[box];
                Image now = GlPainter::read(checked);
                // Gathered, the boxes may take in some of the damage, where the two may differ.
                for (const PixelBox& changed : damage.boxes()) {
                    const PixelBox both = changed.met(checked);
                    for (int row = both.bottom; row < both.top && !both.empty(); ++row) {
                        // Pixels run row by row from the box's lower left: in a checked box at
                        // left 10 and 20 wide, an overlap that starts at 14 in the third row
                        // begins at 2 * 20 + 4 = 44.
                        const std::ptrdiff_t first =
                            static_cast<std::ptrdiff_t>(row - checked.bottom) * checked.width() +
                            (both.left - checked.left);
                        std::copy_n(before[box].pixels.begin() + first, both.width(), now.pixels.begin() + first);
                    }
                }
                if (now.pixels != before[box].pixels) {
                    reportStale(now, before[box], checked);
                    break;
                }
            }
            // Noted even after a mismatch, since the surface was drawn over all the same.
            overdrawn_.insert(overdrawn_.end(), unsure.boxes().begin(), unsure.boxes().end());
        }
    }
    // Keeps this frame for the next check; the caller is left with the one kept before, or an
    // empty one the first time.
    std::swap(checked_ ? *checked_ : checked_.emplace(), frame);
}

void FrameChecks::checkAgainstWhole(const RecordedFrame& frame, const ScreenPixels& screen) {
    // Drawn on the same surface, read between: a texture would hold its rows the other way round, and be rasterised so.
    const Image fromDamage = GlPainter::read(screen.whole());
    // This draws over the surface, so the first image has to be read before it.
    drawing_.whole(frame);
    const Image drawnWhole = GlPainter::read(screen.whole());
    if (fromDamage.pixels != drawnWhole.pixels)
        reportStale(fromDamage, drawnWhole, screen.whole());
}

void FrameChecks::reportStale(const Image& drawn, const Image& expected, const PixelBox& box) {
    if (staleFrames_++ > 0)
        return;
    // Needs images that differ: for equal ones the mismatch would be the end, which must not be
    // dereferenced.
    const auto differs = std::ranges::mismatch(drawn.pixels, expected.pixels);
    const auto at = differs.in1 - drawn.pixels.begin();
    const Color was = *differs.in1;
    const Color is = *differs.in2;
    logWarning("a frame drawn where it changed differs from the same frame drawn whole, first at pixel ({}, {}) from "
               "the lower left: {} {} {} where it should be {} {} {}",
               box.left + at % drawn.width, box.bottom + at / drawn.width, was.r, was.g, was.b, is.r, is.g, is.b);
}

} // namespace engine
