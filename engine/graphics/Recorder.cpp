#include "engine/graphics/Recorder.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace engine {
namespace {

Color premultiplied(Color color) {
    return color * Color{color.a, color.a, color.a, 255};
}

/// Whether a clear texel drawn this way leaves what is under it as it was.
bool clearIsNothing(Blend blend) {
    return blend != blends::replace && blend != blends::wipe;
}

/// Narrows a quad to where its part of the texture has ink, so that no time goes on filling clear pixels.
/// Returns false if none of it has.
bool trimToInk(Rect& box, Rect& part, const Rect& ink) {
    const auto trim = [](float& boxLow, float& boxHigh, float& from, float& to, float inkLow, float inkHigh) {
        const float low = std::max(std::min(from, to), inkLow);
        const float high = std::min(std::max(from, to), inkHigh);
        if (!(low < high))
            return false;
        const auto place = [=](float share) { return std::lerp(boxLow, boxHigh, (share - from) / (to - from)); };
        // A mirrored part runs from high to low.
        const auto [newFrom, newTo] = from < to ? std::pair(low, high) : std::pair(high, low);
        std::tie(boxLow, boxHigh) = std::pair(place(newFrom), place(newTo));
        std::tie(from, to) = std::pair(newFrom, newTo);
        return true;
    };
    return trim(box.left, box.right, part.left, part.right, ink.left, ink.right) &&
           trim(box.bottom, box.top, part.bottom, part.top, ink.bottom, ink.top);
}

/// A software renderer leaves out what an opaque quad hides only in whole tiles of 64 pixels, and a smaller core
/// may cover none.
constexpr float smallestCore = 128;

/// Where a texture's core, in shares, falls along one axis of a box that shows it from `from` to `to`.
std::optional<std::pair<float, float>> spanOfCore(float boxLow, float boxHigh, float from, float to, float coreLow,
                                                  float coreHigh) {
    const float low = std::max(std::min(from, to), coreLow);
    const float high = std::min(std::max(from, to), coreHigh);
    if (!(low < high))
        return {};
    const auto place = [=](float share) { return std::lerp(boxLow, boxHigh, (share - from) / (to - from)); };
    return std::pair(place(low), place(high));
}

/// Whether an upright box maps onto one, as under an upright or a quarter-turned picture. A quarter turn leaves a trace
/// in floating point, which moves a corner by far less than the texel that the core keeps from its edge.
bool keepsBoxes(const Transform& toWindow) {
    const auto none = [](float aside, float along) { return std::abs(aside) <= 1e-6f * std::abs(along); };
    const Vec2 x = toWindow.xAxis;
    const Vec2 y = toWindow.yAxis;
    return (none(x.y, x.x) && none(y.x, y.y)) || (none(x.x, x.y) && none(y.y, y.x));
}

Rect meet(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right), std::min(a.top, b.top)};
}

} // namespace

Recorder::Recorder() = default;

Size Recorder::pointsOf(const TexturePtr& target) const {
    return target ? target->contentSize() : screen_.points;
}

Size Recorder::pixelsOf(const TexturePtr& target) const {
    return target ? Size{static_cast<float>(target->pixelsWide_), static_cast<float>(target->pixelsHigh_)}
                  : screen_.pixels;
}

bool Recorder::shows(const Rect& box) const {
    const Size points = pointsOf(target_);
    return !box.empty() && box.right > 0 && box.top > 0 && box.left < points.width && box.bottom < points.height;
}

void Recorder::draw(const TexturePtr& texture, const Transform& toWindow, const Rect& wholeBox, Color tint, Blend blend,
                    const Rect& wholePart) {
    if (!texture || (tint.a == 0 && blend == blends::normal) || !shows(toWindow.apply(wholeBox)))
        return;

    // Backdrops fill the screen, and are much cheaper to copy than to blend; blending an opaque texel gives the same
    // as copying it.
    texture->upload();
    if (blend == blends::normal && texture->opaque_ && tint.a == 255 && !inFirstFrame_)
        blend = blends::replace;
    Rect box = wholeBox;
    Rect part = wholePart;
    if (clearIsNothing(blend) && !trimToInk(box, part, texture->inked_))
        return;
    if (target_) {
        target_->upload();
        target_->addInk(toWindow.apply(box));
    }

    // A target is drawn upside down, so that its first row is its top one, as in every other texture.
    const Size points = pointsOf(target_);
    const float up = target_ ? -1 : 1;
    const Transform toClip = Transform{{2 / points.width, 0}, {0, 2 * up / points.height}, {-1, -up}} * toWindow;
    const Color color = premultiplied(tint);

    // Drawn with blending off where its texels are opaque, the quad hides what is under it, which the GPU may then
    // leave out. It is drawn whole each time, through clips that share its pixels out, so every pixel is sampled
    // just as it would be in one piece; and blending an opaque texel gives what replacing with it does.
    if (const std::optional<Rect> core = opaqueCore(*texture, toWindow, box, part, tint, blend)) {
        const Rect area = clip_.value_or(Rect::of(points));
        const Rect pieces[] = {
            *core,
            {area.left, area.bottom, area.right, core->bottom},
            {area.left, core->top, area.right, area.top},
            {area.left, core->bottom, core->left, core->top},
            {core->right, core->bottom, area.right, core->top},
        };
        const Rect shown = toWindow.apply(box);
        for (const Rect& piece : pieces) {
            const Rect inside = meet(piece, area);
            if (meet(inside, shown).empty())
                continue;
            batchFor(texture, &piece == pieces ? blends::replace : blends::normal, inside);
            quad(toClip, box, part, color);
        }
        return;
    }
    batchFor(texture, blend, clip_);
    quad(toClip, box, part, color);
}

std::optional<Rect> Recorder::opaqueCore(const Texture& texture, const Transform& toWindow, const Rect& box,
                                         const Rect& part, Color tint, Blend blend) const {
    if (blend != blends::normal || tint.a != 255 || channels_ != Channels::all || !keepsBoxes(toWindow) ||
        inFirstFrame_)
        return {};
    const Rect& core = texture.opaqueCore_;
    const auto across = spanOfCore(box.left, box.right, part.left, part.right, core.left, core.right);
    const auto upward = spanOfCore(box.bottom, box.top, part.bottom, part.top, core.bottom, core.top);
    if (!across || !upward)
        return {};

    // The pixels whose centres it holds, whose edges are those of the target's pixels.
    const Rect shown = toWindow.apply(Rect{across->first, upward->first, across->second, upward->second});
    const Size pixels = pixelsOf(target_);
    const Size points = pointsOf(target_);
    const Vec2 density{pixels.width / points.width, pixels.height / points.height};
    const auto toPixels = [](float from, float to, float perPoint) {
        return std::pair(std::ceil(from * perPoint - 0.5f), std::floor(to * perPoint + 0.5f));
    };
    const auto [left, right] = toPixels(shown.left, shown.right, density.x);
    const auto [bottom, top] = toPixels(shown.bottom, shown.top, density.y);
    if (right - left < smallestCore || top - bottom < smallestCore)
        return {};
    return Rect{left / density.x, bottom / density.y, right / density.x, top / density.y};
}

Batch& Recorder::batchFor(const TexturePtr& texture, Blend blend, const std::optional<Rect>& clip) {
    if (target_)
        target_->drawnInto();
    RecordedFrame& into = recording();
    if (!into.batches.empty()) {
        Batch& last = into.batches.back();
        const DrawState& state = last.state;
        if (!last.clear && state.texture == texture && last.content == texture->content_ && state.target == target_ &&
            state.blend == blend && state.channels == channels_ && state.clip == clip)
            return last;
    }
    into.batches.push_back({.state = {target_, texture, blend, channels_, clip},
                            .content = texture->content_,
                            .first = into.vertices.size()});
    return into.batches.back();
}

void Recorder::quad(const Transform& toClip, const Rect& box, const Rect& part, Color color) {
    const Vertex lowerLeft{toClip.apply(Vec2{box.left, box.bottom}), {part.left, 1 - part.bottom}, color};
    const Vertex lowerRight{toClip.apply(Vec2{box.right, box.bottom}), {part.right, 1 - part.bottom}, color};
    const Vertex upperLeft{toClip.apply(Vec2{box.left, box.top}), {part.left, 1 - part.top}, color};
    const Vertex upperRight{toClip.apply(Vec2{box.right, box.top}), {part.right, 1 - part.top}, color};
    RecordedFrame& into = recording();
    into.vertices.insert(into.vertices.end(), {lowerLeft, lowerRight, upperLeft, upperLeft, lowerRight, upperRight});
    into.batches.back().count += 6;
}

void Recorder::clear(Color color) {
    if (target_) {
        target_->upload();
        target_->inked_ = color.a == 0 ? Rect() : Rect{0, 0, 1, 1};
        target_->drawnInto();
    } else {
        frameClearedScreen_ = true;
    }
    RecordedFrame& into = recording();
    into.batches.push_back(
        {.state = {.target = target_}, .clear = premultiplied(color), .first = into.vertices.size()});
}

void Recorder::dropTargetWork(std::size_t batches) {
    std::vector<Batch>& work = targetWork_.batches;
    if (batches >= work.size()) {
        targetWork_ = {};
        return;
    }
    work.erase(work.begin(), work.begin() + static_cast<std::ptrdiff_t>(batches));
    // What is left keeps its vertices, from the front.
    const std::size_t first = work.front().first;
    targetWork_.vertices.erase(targetWork_.vertices.begin(),
                               targetWork_.vertices.begin() + static_cast<std::ptrdiff_t>(first));
    for (Batch& batch : work)
        batch.first -= first;
}

bool Recorder::frameSamples(const TexturePtr& texture, std::size_t from) const {
    return std::any_of(frame_.batches.begin() + static_cast<std::ptrdiff_t>(from), frame_.batches.end(),
                       [&](const Batch& batch) { return batch.state.texture == texture; });
}

void Recorder::endFrame() {
    frame_.batches.clear();
    frame_.vertices.clear();
    if (std::exchange(frameClearedScreen_, false))
        inFirstFrame_ = false;
}

void Recorder::forget() {
    frame_ = {};
    targetWork_ = {};
    frameClearedScreen_ = false;
}

} // namespace engine
