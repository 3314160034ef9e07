/*
 * Checks the arithmetic that decides which pixels of a frame have to be drawn again. Small frames
 * of coloured quads are recorded by hand and compared in pairs, which gives boxes of damage;
 * further tests join such boxes, cut them, measure them and add them up over several frames. No
 * window or graphics context is used: pixels and points are the same here, and the expected boxes
 * can be worked out on paper.
 */
#include "engine/graphics/Damage.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// The screen in pixels, one a point, where every corner below lies exactly.
constexpr ScreenPixels screen{{256, 128}, {256, 128}};

/// A quad over the pixels of a box, of a picture known by its content, in a tint.
struct Quad {
    PixelBox box;
    // Stands for the texture. The same number means the same pixels, and another number a
    // different or redrawn picture.
    std::uint64_t content = 1;
    Color tint = colors::white;
};

/// A frame that clears the screen, then draws the quads in order, those of one picture in a row in one batch.
RecordedFrame frameOf(const std::vector<Quad>& quads) {
    RecordedFrame frame;
    frame.batches.push_back({.clear = colors::black});
    for (const Quad& quad : quads) {
        // The clearing batch takes no vertices, so the first quad opens one of its own. The start
        // is noted before the corners are added and thus points at the first of them.
        if (frame.batches.back().clear || frame.batches.back().content != quad.content)
            frame.batches.push_back({.content = quad.content, .first = frame.vertices.size()});
        // From pixels to the range of -1 to 1 that the vertices use: on a screen 256 wide, x = 0
        // gives -1, 128 gives 0 and 256 gives 1.
        const auto corner = [&](int x, int y) {
            return Vertex{{2 * static_cast<float>(x) / screen.pixels.width - 1,
                           2 * static_cast<float>(y) / screen.pixels.height - 1},
                          {},
                          quad.tint};
        };
        const PixelBox& box = quad.box;
        // Two triangles that share the diagonal from lower right to upper left, six vertices a
        // quad.
        frame.vertices.insert(frame.vertices.end(),
                              {corner(box.left, box.bottom), corner(box.right, box.bottom), corner(box.left, box.top),
                               corner(box.left, box.top), corner(box.right, box.bottom), corner(box.right, box.top)});
        frame.batches.back().count += 6;
    }
    return frame;
}

/// A box as the damage holds it: a pixel wider all round, so that no pixel whose centre it holds is left out.
PixelBox widened(const PixelBox& box) {
    // The box from 10 to 30 becomes 9 to 31. The backdrop would reach beyond the screen and is cut
    // back to itself.
    return PixelBox{box.left - 1, box.bottom - 1, box.right + 1, box.top + 1}.met(screen.whole());
}

constexpr PixelBox backdrop{0, 0, 256, 128};
constexpr PixelBox left{10, 10, 30, 30};
constexpr PixelBox right{150, 100, 170, 120};
// Overlaps the left box almost wholly, and still the old and the new place are expected as two
// boxes.
constexpr PixelBox moved{12, 11, 32, 31};

TEST(Damage, IsWhereAQuadDrawsDifferentlyWhereItWasAndWhereItIs) {
    const Quad backdropQuad{backdrop, 9};
    const struct {
        std::string_view what;
        std::vector<Quad> before;
        std::vector<Quad> now;
        // The boxes before any joining, in any order, where duplicates count. A recoloured quad is
        // listed twice, as gone and as come at the same place; a hidden or shown one once. Of two
        // that swap their order just one counts as changed, since the other can be paired as it
        // is.
        std::vector<PixelBox> damage;
    } cases[] = {
        {"nothing changes", {backdropQuad, {left}, {right}}, {backdropQuad, {left}, {right}}, {}},
        {"a quad moved",
         {backdropQuad, {left}, {right}},
         {backdropQuad, {moved}, {right}},
         {widened(left), widened(moved)}},
        {"recoloured",
         {backdropQuad, {left}, {right}},
         {backdropQuad, {left, 1, colors::red}, {right}},
         {widened(left), widened(left)}},
        {"two reordered",
         {backdropQuad, {left, 2}, {right, 3}},
         {backdropQuad, {right, 3}, {left, 2}},
         {widened(left), widened(left)}},
        {"hidden", {backdropQuad, {left}, {right, 2}}, {backdropQuad, {right, 2}}, {widened(left)}},
        {"shown", {backdropQuad, {right, 2}}, {backdropQuad, {left}, {right, 2}}, {widened(left)}},
        {"its texture redrawn",
         {backdropQuad, {left, 4}, {right}},
         {backdropQuad, {left, 5}, {right}},
         {widened(left), widened(left)}},
        {"beneath a backdrop drawn anew",
         {{left}, backdropQuad},
         {{moved}, {backdrop, 10}},
         {backdrop, widened(left), widened(moved), backdrop}},
    };
    for (const auto& [what, before, now, damage] : cases) {
        EXPECT_THAT(changesBetween(frameOf(before), frameOf(now), screen).boxes(), UnorderedElementsAreArray(damage))
            << what;
        // What is found apart from the pairing holds all of it.
        const Damage found = changesBetween(frameOf(before), frameOf(now), screen);
        EXPECT_TRUE(found.outside(whereAnythingDiffers(frameOf(before), frameOf(now), screen).boxes()).empty()) << what;
    }
}

TEST(Damage, BoxesJoinWhereThatCostsLittleAndStayApartWhereItWouldCostMuch) {
    const struct {
        std::string_view what;
        std::vector<PixelBox> added;
        std::size_t most;
        // Joining pays where the common box is no larger than the two together. Overlapping by
        // most of their area they need 120 x 120 = 14400 against 20000 and are joined; overlapping
        // by a quarter they need 150 x 150 = 22500 and stay apart. In the chain the first and
        // third join to 310 wide, and then the second joins them too. Beyond the allowed number a
        // join is forced, whatever it costs.
        std::vector<PixelBox> gathered;
    } cases[] = {
        {"none", {}, 8, {}},
        {"one, cut to the screen", {{-5, 10, 30, 900}}, 8, {{0, 10, 30, 768}}},
        {"off the screen", {{-50, -50, -1, -1}}, 8, {}},
        {"overlapping", {{0, 0, 100, 100}, {20, 20, 120, 120}}, 8, {{0, 0, 120, 120}}},
        {"overlapping a little", {{0, 0, 100, 100}, {50, 50, 150, 150}}, 8, {{0, 0, 100, 100}, {50, 50, 150, 150}}},
        {"side by side", {{0, 0, 100, 100}, {100, 0, 200, 100}}, 8, {{0, 0, 200, 100}}},
        {"far apart", {{0, 0, 100, 100}, {900, 600, 1000, 700}}, 8, {{0, 0, 100, 100}, {900, 600, 1000, 700}}},
        {"a chain that joins once two of it have",
         {{0, 0, 100, 100}, {300, 0, 400, 100}, {90, 0, 310, 100}},
         8,
         {{0, 0, 400, 100}}},
        {"more than may be, the closest joined",
         {{0, 0, 10, 10}, {500, 0, 510, 10}, {1000, 700, 1010, 710}},
         2,
         {{0, 0, 510, 10}, {1000, 700, 1010, 710}}},
    };
    for (const auto& [what, added, most, gathered] : cases) {
        // A larger screen than above, so that far apart boxes have room; boxes are cut to it as
        // they are added.
        Damage damage({0, 0, 1152, 768});
        for (const PixelBox& box : added)
            damage.add(box);
        EXPECT_THAT(damage.gather(most), UnorderedElementsAreArray(gathered)) << what;
    }
}

TEST(Damage, WhatLiesOutsideOtherBoxesIsCutIntoPieces) {
    Damage damage(screen.whole());
    damage.add({0, 0, 100, 100});
    EXPECT_THAT(damage.outside({{0, 0, 100, 100}}).boxes(), IsEmpty());
    EXPECT_THAT(damage.outside({{150, 0, 160, 10}}).boxes(), ElementsAre(PixelBox{0, 0, 100, 100}));
    // A hole in the middle leaves four pieces: the full width below and above it, and the parts to
    // its left and right. They hold 2000 + 2000 + 1200 + 1200 pixels, which is 10000 less the 3600
    // of the hole, so no pixel is in two pieces.
    EXPECT_THAT(
        damage.outside({{20, 20, 80, 80}}).boxes(),
        UnorderedElementsAreArray<PixelBox>({{0, 0, 100, 20}, {0, 80, 100, 100}, {0, 20, 20, 80}, {80, 20, 100, 80}}));
}

TEST(Damage, CoversEachPixelOnceHoweverItsBoxesOverlap) {
    const struct {
        const char* what;
        std::vector<PixelBox> boxes;
        // Overlaps count once: two crossing boxes of 100 that share 25 cover 175. In the plus the
        // third box lies wholly in the crossing of the other two and adds nothing to 300 + 300 -
        // 100.
        long covered;
    } cases[] = {
        {"none", {}, 0},
        {"one", {{0, 0, 10, 20}}, 200},
        {"apart", {{0, 0, 10, 10}, {20, 20, 30, 30}}, 200},
        {"the same twice", {{0, 0, 10, 10}, {0, 0, 10, 10}}, 100},
        {"crossing", {{0, 0, 10, 10}, {5, 5, 15, 15}}, 175},
        {"one within another", {{0, 0, 100, 100}, {20, 20, 30, 30}}, 10000},
        {"touching", {{0, 0, 10, 10}, {10, 0, 20, 10}}, 200},
        {"a plus of three", {{0, 10, 30, 20}, {10, 0, 20, 30}, {10, 10, 20, 20}}, 500},
    };
    for (const auto& [what, boxes, covered] : cases) {
        Damage damage(screen.whole());
        for (const PixelBox& box : boxes)
            damage.add(box);
        EXPECT_EQ(damage.coveredArea(), covered) << what;
    }
}

// The number is the age of a surface in frames. At 1 it holds the frame shown last and lacks just
// the present damage; each further frame of age adds the damage of one frame before, newest first.
TEST(DamageHistory, ASurfaceLacksTheDamageOfTheFramesShownSinceItsOwn) {
    DamageHistory history;
    const auto damageOf = [](const PixelBox& box) {
        Damage damage(screen.whole());
        damage.add(box);
        return damage;
    };
    history.shown(damageOf(left));
    history.shown(damageOf(right));
    const Damage now = damageOf(moved);
    // Age 0 means that the contents are unknown, so there is no answer and the frame has to be
    // drawn whole.
    EXPECT_FALSE(history.lacking(now, 0)) << "nothing to count on";
    EXPECT_THAT(history.lacking(now, 1)->boxes(), ElementsAre(moved));
    EXPECT_THAT(history.lacking(now, 2)->boxes(), ElementsAre(moved, right));
    EXPECT_THAT(history.lacking(now, 3)->boxes(), ElementsAre(moved, right, left));
    EXPECT_FALSE(history.lacking(now, 4)) << "older than what is kept";
    history.forget();
    // Age 2 needs the damage of the frame before, which is forgotten. Age 1 needs nothing but the
    // present damage and can still be answered.
    EXPECT_FALSE(history.lacking(now, 2));
    EXPECT_TRUE(history.lacking(now, 1));
}

} // namespace
} // namespace engine
