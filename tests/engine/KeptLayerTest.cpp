/*
 * Feeds hand-made frames to the plan that decides which opaque pictures to keep and which to copy
 * from what was kept. Only the returned lists of batch indices are checked; nothing is drawn. The
 * layer remembers earlier frames, so the number and order of `plan` calls matter, even where the
 * result is ignored.
 */
#include "engine/graphics/KeptLayer.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The screen in pixels, one a point.
constexpr ScreenPixels screen{{200, 160}, {200, 160}};

/// An opaque picture over the pixels of a box, drawn through a clip if one is given.
struct Opaque {
    PixelBox box;
    std::uint64_t content = 1;
    std::optional<PixelBox> clip;
};

// Each picture becomes one batch of two triangles, so its place in the list is the index that
// `copied` and `kept` report. The batch is pushed before its vertices, as `first` must be the
// count so far.
RecordedFrame frameOf(const std::vector<Opaque>& pictures) {
    RecordedFrame frame;
    for (const Opaque& picture : pictures) {
        frame.batches.push_back({.state = {.blend = blends::replace},
                                 .content = picture.content,
                                 .first = frame.vertices.size(),
                                 .count = 6});
        if (picture.clip)
            frame.batches.back().state.clip = screen.clipOf(*picture.clip);
        // Maps pixels to the range -1 to 1: x = 40 of 200 becomes 80 / 200 - 1 = -0.6.
        const auto corner = [&](int x, int y) {
            return Vertex{{2 * static_cast<float>(x) / screen.pixels.width - 1,
                           2 * static_cast<float>(y) / screen.pixels.height - 1},
                          {},
                          {}};
        };
        const PixelBox& box = picture.box;
        frame.vertices.insert(frame.vertices.end(),
                              {corner(box.left, box.bottom), corner(box.right, box.bottom), corner(box.left, box.top),
                               corner(box.left, box.top), corner(box.right, box.bottom), corner(box.right, box.top)});
    }
    return frame;
}

constexpr PixelBox backdrop{0, 0, 200, 160};
constexpr PixelBox board{40, 30, 160, 130};

// The board, batch 0, stands still while batch 1 moves a pixel each frame. `kept` names the board
// only in the frame that stores it; later frames list it as copied.
TEST(KeptLayer, WhatStaysTheSameIsKeptOnItsThirdFrameAndCopiedThenWhatChangesNever) {
    KeptLayer layer;
    for (int frame = 0; frame < 2; ++frame) {
        const auto plan = layer.plan(frameOf({{board}, {{frame, 0, frame + 20, 20}}}), screen);
        EXPECT_THAT(plan.copied, IsEmpty());
        EXPECT_THAT(plan.kept, IsEmpty());
    }
    const auto third = layer.plan(frameOf({{board}, {{2, 0, 22, 20}}}), screen);
    EXPECT_THAT(third.copied, IsEmpty());
    EXPECT_THAT(third.kept, ElementsAre(0));
    for (int frame = 3; frame < 6; ++frame) {
        const auto plan = layer.plan(frameOf({{board}, {{frame, 0, frame + 20, 20}}}), screen);
        EXPECT_THAT(plan.copied, ElementsAre(0));
        EXPECT_THAT(plan.kept, IsEmpty());
    }
    // Another picture in the same place is drawn anew.
    const auto other = layer.plan(frameOf({{board, 2}}), screen);
    EXPECT_THAT(other.copied, IsEmpty());
}

TEST(KeptLayer, APartOfWhatIsKeptIsCopiedAndWhatGoesIsForgotten) {
    KeptLayer layer;
    // The two clips meet at x = 40 without overlapping, so both halves can be kept.
    const std::vector<Opaque> cut{{backdrop, 1, PixelBox{0, 0, 40, 160}}, {backdrop, 1, PixelBox{40, 0, 200, 160}}};
    for (int frame = 0; frame < 3; ++frame)
        layer.plan(frameOf(cut), screen);
    // Through a narrower clip, it draws some of the pixels kept; through a wider one it would draw others too.
    const auto narrower = layer.plan(frameOf({{backdrop, 1, PixelBox{0, 0, 20, 160}}, cut[1]}), screen);
    EXPECT_THAT(narrower.copied, ElementsAre(0, 1));
    // A clip up to 60 reaches past the 40 columns kept for this half, so only the other is copied.
    const auto wider = layer.plan(frameOf({{backdrop, 1, PixelBox{0, 0, 60, 160}}, cut[1]}), screen);
    EXPECT_THAT(wider.copied, ElementsAre(1));

    // A frame without it, and it waits as a new one does.
    layer.plan(frameOf({}), screen);
    const auto back = layer.plan(frameOf(cut), screen);
    EXPECT_THAT(back.copied, IsEmpty());
}

// The backdrop has 32000 pixels against the board's 12000, so batch 1 wins although both are
// equally still.
TEST(KeptLayer, OfPicturesThatOverlapOnlyTheWidestIsKept) {
    KeptLayer layer;
    for (int frame = 0; frame < 2; ++frame)
        layer.plan(frameOf({{board}, {backdrop, 2}}), screen);
    EXPECT_THAT(layer.plan(frameOf({{board}, {backdrop, 2}}), screen).kept, ElementsAre(1));
    // The call above was the third and stored it; this fourth one copies it.
    EXPECT_THAT(layer.plan(frameOf({{board}, {backdrop, 2}}), screen).copied, ElementsAre(1));
}

} // namespace
} // namespace engine
