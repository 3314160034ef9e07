/*
 * Records what is drawn and, when a frame ends, works out how little of the screen has to be drawn
 * for it. Work on textures drawn into runs as it comes, all but its last batch, while the screen's
 * batches wait for `endFrame`, which compares them with the last frame shown and then runs them
 * within boxes or whole. `ran_` counts the screen's batches that have run already; above zero at
 * the frame's end, it rules out planning and comparing. Whatever makes the last frame useless to
 * compare with goes through `redrawNextFrame`.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/Dim.h"
#include "engine/graphics/Visibility.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {
namespace {

/// A frame drawn in more boxes than this runs its batches too many times.
constexpr std::size_t mostBoxes = 8;
/// Boxes that cover more of the screen than this cost about what drawing it whole does, and more batches.
constexpr double mostShareInBoxes = 0.75;

int whole(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

} // namespace

// Until a window size is set, a point is a pixel. The checks call back through `this`, which holds
// because a renderer cannot be copied.
Renderer::Renderer(Size surfacePixels)
    : surfacePixels_(surfacePixels), windowSize_(surfacePixels),
      white_(std::make_shared<Texture>("", Size{1, 1}, [] { return Image(1, 1, colors::white); })),
      checks_(
          {[this](const RecordedFrame& frame) { drawForChecks(frame, nullptr); },
           [this](const RecordedFrame& frame, const std::vector<PixelBox>& boxes) { drawForChecks(frame, &boxes); }}) {
    recorder_.setScreen(screen());
}

// Each axis has its own scale: a surface of 1920 x 1080 over a window of 960 x 720 gives 2 and
// 1.5. Neither side of the window may be zero.
Vec2 Renderer::pixelsPerPoint() const {
    return {surfacePixels_.width / windowSize_.width, surfacePixels_.height / windowSize_.height};
}

void Renderer::setSurfacePixels(Size pixels) {
    // Setting the same size again costs nothing; only a real change gives up the last frame.
    if (pixels != surfacePixels_)
        redrawNextFrame();
    surfacePixels_ = pixels;
    recorder_.setScreen(screen());
}

void Renderer::setWindowSize(Size points) {
    if (points != windowSize_)
        redrawNextFrame();
    windowSize_ = points;
    recorder_.setScreen(screen());
}

void Renderer::draw(const TexturePtr& texture, const Transform& toWindow, const Rect& box, Color tint, Blend blend,
                    const Rect& part) {
    // Screen batches that sample the target have to run before it changes, or they would show what
    // is drawn into it later. Those before `ran_` have run and no longer matter.
    if (recorder_.target() && recorder_.frameSamples(recorder_.target(), ran_))
        runFrameSoFar();
    recorder_.draw(texture, toWindow, box, tint, blend, part);
    if (recorder_.targetWork().batches.size() > 1)
        runTargetWork(false);
}

void Renderer::fill(const Transform& toWindow, const Rect& box, Color color) {
    draw(white_, toWindow, box, color);
}

void Renderer::line(Vec2 from, Vec2 to, float width, Color color) {
    if (from == to)
        return;
    const Vec2 along = to - from;
    // At right angles to the line and as long as it is wide. From (0, 0) to (10, 0) with width 2,
    // this is (0, 2), and the box from -0.5 to 0.5 covers y from -1 to 1. A line without length
    // would divide by zero here, hence the return above.
    const Vec2 across = Vec2{-along.y, along.x} * (width / along.length());
    fill({along, across, from}, {0, -0.5, 1, 0.5}, color);
}

void Renderer::clear(Color color) {
    // A clear changes the target as a quad does, so the same order holds as in `draw`.
    if (recorder_.target() && recorder_.frameSamples(recorder_.target(), ran_))
        runFrameSoFar();
    recorder_.clear(color);
    if (recorder_.targetWork().batches.size() > 1)
        runTargetWork(false);
}

// The size in pixels is fixed now, though the image is made only at upload: a later change of the
// surface leaves this target as dense as it was.
TexturePtr Renderer::makeTarget(Size points) {
    const Vec2 pixels = points.extent() * pixelsPerPoint();
    auto target = std::make_shared<Texture>("", points, [pixels] { return Image(whole(pixels.x), whole(pixels.y)); });
    // Set before the first upload, which then keeps the exact size in pixels and takes no single
    // colour for the whole texture.
    target->isTarget_ = true;
    // The list owns no target, so those that have died are swept out whenever one is added.
    std::erase_if(targets_, [](const auto& known) { return known.expired(); });
    targets_.push_back(target);
    return target;
}

void Renderer::runTargetWork(bool all) {
    const RecordedFrame& work = recorder_.targetWork();
    // Unless `all`, the last batch stays, as the next quad may join it: of three, two run. The
    // test for none keeps the size from wrapping below zero.
    const std::size_t done = all || work.batches.empty() ? work.batches.size() : work.batches.size() - 1;
    for (std::size_t batch = 0; batch < done; ++batch)
        painter_.run(work, work.batches[batch], screen());
    recorder_.dropTargetWork(done);
}

void Renderer::runFrameSoFar() {
    // The screen's batches may sample textures whose work still waits, so that work goes first.
    runTargetWork(true);
    const RecordedFrame& frame = recorder_.frame();
    for (; ran_ < frame.batches.size(); ++ran_)
        painter_.run(frame, frame.batches[ran_], screen());
}

void Renderer::flush() {
    runTargetWork(true);
}

bool Renderer::endFrame() {
    runTargetWork(true);
    RecordedFrame& frame = recorder_.frame();
    const ScreenPixels screen = this->screen();
    // What has run of a frame cannot be planned any more, and is drawn whole.
    const bool ranEarly = ran_ > 0;
    if (!ranEarly) {
        if (!recorder_.inFirstFrame())
            foldDim(frame, screen);
        leaveOutHidden(frame, screen);
    }
    // Such a frame leaves the last frame shown, the history and the tally alone, so the next one
    // is still compared with what was really shown.
    if (checks_.takeCheckOnly()) {
        checks_.checkUnshown(frame, screen, ranEarly, mostBoxes);
        recorder_.endFrame();
        ran_ = 0;
        return false;
    }

    Damage damage(screen.whole());
    if (shown_ && !ranEarly)
        damage = changesBetween(*shown_, frame, screen);
    else
        damage.addScreen();
    // Counted before the boxes are gathered, so that the tally tells of the changes themselves.
    const long changedPixels = damage.coveredArea();
    damage.gather(mostBoxes);
    const bool changed = !damage.empty();
    std::optional<Damage> lacking;
    // From here on, `lacking` without a value means drawing whole. Boxes need a frame that begins
    // with a clear, since each is drawn over old pixels from the first batch on.
    if (!ranEarly && frame.clearsFirst(screen))
        lacking = history_.lacking(damage, surfaceAge_);
    const bool skipped = !changed && skipsRepeatedFrames_;
    bool wholeForBackdrop = false;
    if (lacking && !skipped) {
        // What checking frames drew over.
        for (const PixelBox& box : checks_.takeOverdrawn())
            lacking->add(box);
        lacking->gather(mostBoxes);
        // On a screen of 1,000,000 pixels, boxes of 750,000 are still drawn as boxes, and one
        // pixel more means the whole screen.
        if (static_cast<double>(lacking->area()) > mostShareInBoxes * static_cast<double>(screen.whole().area()))
            lacking.reset();
    }
    // Drawing whole covers whatever the checks left behind. A skipped frame draws over none of it,
    // so there the record stays.
    if (!lacking && !skipped)
        checks_.forgetOverdrawn();

    if (skipped) {
        // The host keeps showing the last frame, which this one would repeat.
        if (checks_.checksDamage() && surfaceAge_ == 1)
            drawChecked(frame, {}, {});
        redrawn_.clear();
        pixelsDrawn_ = 0;
    } else {
        const Backdrop::Plan backdrop =
            ranEarly || !painter_.backdropHoldsTheScreen() ? Backdrop::Plan{} : backdrop_.plan(frame, screen);
        keptBackdrop_ = backdrop.keep;
        // The backdrop is kept from the screen while the frame is drawn whole, which shows nothing new for that.
        wholeForBackdrop = backdrop.keep && lacking;
        if (backdrop.keep)
            lacking.reset();
        if (lacking) {
            drawChecked(frame, lacking->boxes(), backdrop.use);
        } else {
            drawWhole(frame, backdrop.use, backdrop.keep);
            // Only a frame partly copied from the backdrop can differ from its batches; one that
            // keeps the backdrop has run them all.
            if (checks_.checksDamage() && !backdrop.keep && !backdrop.use.none())
                checks_.checkAgainstWhole(frame, screen);
        }
        // This is what changed since the last frame, not what was drawn: `lacking` may also hold
        // older damage.
        history_.shown(damage);
        // After the swap, `frame` holds the frame before, or an empty one the first time, so
        // nothing below may read it as the current one.
        std::swap(shown_ ? *shown_ : shown_.emplace(), frame);
        for (Batch& batch : shown_->batches)
            batch.state.texture.reset();
    }
    const auto screens = [&](long pixels) {
        return static_cast<double>(pixels) / static_cast<double>(screen.whole().area());
    };
    ++tally_.frames;
    tally_.changed += screens(changedPixels);
    // A skipped frame counts among the frames but adds nothing to what was drawn.
    if (!skipped) {
        tally_.framesWhole += lacking ? 0 : 1;
        tally_.inBoxes += lacking ? screens(lacking->coveredArea()) : 1;
        tally_.drawn += screens(pixelsDrawn_);
    }
    recorder_.endFrame();
    ran_ = 0;
    // An unchanged frame still counts as new when it was drawn whole because the surface could not
    // be relied on. If only keeping the backdrop made it whole, the surface already showed the
    // same.
    return !skipped && (changed || (!lacking && !wholeForBackdrop));
}

void Renderer::drawWhole(const RecordedFrame& frame, const BackdropUse& backdrop, bool keeping) {
    const ScreenPixels screen = this->screen();
    pixelsDrawn_ = 0;
    long prefixPixels = 0;
    // Counts from the first batch, so batches that ran before the frame's end are included. Clears
    // count as nothing.
    for (std::size_t batch = 0; batch < frame.batches.size(); ++batch) {
        const long pixels = frame.batches[batch].clear ? 0 : frame.boxOf(frame.batches[batch], screen).area();
        (batch < backdrop.prefix && !keeping ? prefixPixels : pixelsDrawn_) += pixels;
    }
    if (keeping) {
        keepWhileDrawing(frame, backdrop);
    } else {
        // The copy costs a pixel each, more than a clear and less than drawing a screen of pictures again.
        if (backdrop.prefix > 0 && prefixPixels >= screen.whole().area()) {
            painter_.copyBackdrop(screen.whole(), screen);
            prefixPixels = screen.whole().area();
            // The copy stands for the whole prefix, so the loop below goes on after it. On a
            // screen of 100 pixels, prefix batches of 60 and 50 are copied as 100, while 60 and 30
            // are run.
            ran_ = backdrop.prefix;
        }
        pixelsDrawn_ += prefixPixels;
        for (; ran_ < frame.batches.size(); ++ran_)
            run(frame, ran_, backdrop, nullptr);
    }
    redrawn_ = {screen.whole()};
}

void Renderer::keepWhileDrawing(const RecordedFrame& frame, const BackdropUse& backdrop) {
    const ScreenPixels screen = this->screen();
    const auto keep = [&](const PixelBox& box) {
        painter_.keepInBackdrop(box, screen);
        pixelsDrawn_ += box.area();
    };
    for (; ran_ < frame.batches.size(); ++ran_) {
        painter_.run(frame, frame.batches[ran_], screen);
        // The copy is taken from the screen, so it has to come right after the prefix's last
        // batch: with a prefix of 3, after batch 2. Any later and it would hold what is drawn on
        // top.
        if (ran_ + 1 == backdrop.prefix)
            keep(screen.whole());
        if (backdrop.copies(ran_)) {
            // Kept at once for the same reason, before a later batch covers these pixels.
            for (const PixelBox& filled : pixelsFilled(frame, frame.batches[ran_], screen))
                keep(filled);
        }
    }
}

void Renderer::drawWithin(const RecordedFrame& frame, const std::vector<PixelBox>& boxes, const BackdropUse& backdrop) {
    const ScreenPixels screen = this->screen();
    // A batch runs only in the boxes that it draws in, and each box from the clear that begins the frame.
    std::vector<PixelBox> drawn;
    drawn.reserve(frame.batches.size());
    for (const Batch& batch : frame.batches)
        drawn.push_back(frame.boxOf(batch, screen));
    pixelsDrawn_ = 0;
    for (const PixelBox& box : boxes) {
        std::size_t first = 0;
        if (backdrop.prefix > 0) {
            long prefixPixels = 0;
            // Starts at 1, past the clear, which costs nothing here. In a box of 10,000 pixels,
            // prefix batches meeting it in 6,000 and 5,000 make the copy cheaper; each box decides
            // for itself.
            for (std::size_t batch = 1; batch < backdrop.prefix; ++batch)
                prefixPixels += frame.batches[batch].clear ? 0 : drawn[batch].met(box).area();
            if (prefixPixels >= box.area()) {
                painter_.copyBackdrop(box, screen);
                pixelsDrawn_ += box.area();
                first = backdrop.prefix;
            }
        }
        for (std::size_t batch = first; batch < frame.batches.size(); ++batch) {
            const PixelBox within = drawn[batch].met(box);
            if (within.empty())
                continue;
            run(frame, batch, backdrop, &box);
            pixelsDrawn_ += frame.batches[batch].clear ? 0 : within.area();
        }
    }
    redrawn_ = boxes;
}

// Null for `within` sets no box to stay inside.
void Renderer::run(const RecordedFrame& frame, std::size_t batch, const BackdropUse& backdrop, const PixelBox* within) {
    if (backdrop.copies(batch))
        painter_.runFromBackdrop(frame, frame.batches[batch], screen(), within);
    else
        painter_.run(frame, frame.batches[batch], screen(), within);
}

void Renderer::drawChecked(const RecordedFrame& frame, const std::vector<PixelBox>& boxes,
                           const BackdropUse& backdrop) {
    drawWithin(frame, boxes, backdrop);
    if (checks_.checksDamage())
        checks_.checkAgainstWhole(frame, screen());
}

void Renderer::drawForChecks(const RecordedFrame& frame, const std::vector<PixelBox>* boxes) {
    const long drawn = pixelsDrawn_;
    const std::vector<PixelBox> redrawn = redrawn_;
    if (boxes) {
        drawWithin(frame, *boxes);
    } else {
        // `drawWhole` goes on from `ran_`, which stands at the end once a frame has been drawn
        // whole; without this, no batch would run again.
        ran_ = 0;
        drawWhole(frame);
    }
    pixelsDrawn_ = drawn;
    redrawn_ = redrawn;
}

// With no frame shown, `endFrame` takes the whole screen as changed, so the next frame is neither
// skipped nor drawn from stale pixels.
void Renderer::redrawNextFrame() {
    shown_.reset();
    backdrop_.forget();
    checks_.forgetChecked();
    history_.forget();
}

void Renderer::finish() {
    // Only work on textures is run here; screen batches recorded so far still wait for the frame's
    // end.
    flush();
    GlPainter::finish();
}

// A target comes back in its own row order, as `backUpTargets` needs for uploading it again. The
// screen is flipped, and the middle row of an odd height stays put.
Image Renderer::read(const TexturePtr& target) {
    flush();
    Image image = painter_.read(target, screen());
    if (target)
        return image;

    // The screen's first row is its bottom one, and its alpha means nothing.
    for (int row = 0; row < image.height / 2; ++row)
        std::swap_ranges(&image.at(0, row), &image.at(0, row + 1), &image.at(0, image.height - 1 - row));
    for (Color& pixel : image.pixels)
        pixel.a = 255;
    return image;
}

void Renderer::backUpTargets() {
    flush();
    for (const auto& known : targets_) {
        // Targets never uploaded keep their first source, having nothing to read. The image is
        // held in the source itself, so it can serve more than one upload.
        if (const TexturePtr target = known.lock(); target && target->uploaded())
            target->source_ = [image = read(target)] { return image; };
    }
}

void Renderer::restoreContext() {
    Texture::forgetContext();
    recorder_.forget();
    // The batches it counted are forgotten; a count left over would pass over the first ones of
    // the next frame.
    ran_ = 0;
    painter_.forgetContext();
    redrawNextFrame();
}

} // namespace engine
