/*
 * Paints on a canvas in an otherwise empty scene and judges the result by the colours on the
 * screen. One test covers the mask that limits paint to a shape, the other the strokes and the
 * detectors they pass.
 */
#include "Classes/rooms/common/PaintCanvas.h"

#include "engine/scene/Director.h"
#include "tests/support/Player.h"

#include <algorithm>

namespace wobbly {
namespace {

class Canvas : public testing::Test {
protected:
    Canvas() {
        play.open([] { return make<Scene>(make<Layer>()); });
    }

    static Layer& scene() { return director().runningScene()->layer(); }

    Player play;
};

TEST_F(Canvas, TheMaskIsAsSharpAsTheRoomAndShowsPaintOnlyInItsShape) {
    Sprite* room = addProp(scene(), {"View4_bg-ipad.png", gridCentre});
    // Taken before the mask exists, as the measure for the room's sharpness behind it.
    const Image unmasked = play.screen();
    const Prop chair{"View4_chair01Proper.png", {512, 301}};
    Sprite* shape = addProp(scene(), chair);
    Sprite* wood = addProp(scene(), chair);
    const PaintCanvas canvas(scene(), {});
    canvas.showThrough(CCMask_For_Nail_Polish::createMaskForObject(*room, *wood, *shape));
    canvas.sheet().clear(colors::blue);

    const Image masked = play.screen();
    EXPECT_EQ(colorAt(masked, {440, 480}), colors::blue);
    EXPECT_NE(colorAt(masked, {516, 140}), colors::blue) << "between the legs";
    // The first quarter of the pixels lies above the chair, where the masked room must look as it
    // did before.
    const auto aboveChair = masked.pixels.begin() + masked.width * masked.height / 4;
    EXPECT_TRUE(std::equal(masked.pixels.begin(), aboveChair, unmasked.pixels.begin(),
                           [](Color a, Color b) { return similar(a, b, 3); }));
}

TEST_F(Canvas, OneLongMoveLeavesNoGapsAndMeetsEachDetectorOnItsWayOnce) {
    PaintCanvas canvas(scene(), {});
    // The two detectors at the same place count separately, so with the one at (600, 400) three
    // are met. The way back adds none, and (600, 600) stays out of reach.
    canvas.tip().setColor(colors::red);
    for (const GridPoint at : {GridPoint{300, 400}, {300, 400}, {600, 400}, {600, 600}})
        canvas.addDetector(at, gridScale * 0.2);

    canvas.beginStroke(grid(100, 400));
    canvas.strokeTo(grid(900, 400));
    const Image screen = play.screen();
    for (int x = 100; x <= 900; x += 25)
        EXPECT_EQ(colorAt(screen, {x, 440}), colors::red) << x;
    // Goes back over the same detectors, which must not be counted twice.
    canvas.strokeTo(grid(100, 400));
    EXPECT_EQ(canvas.detectorsMet(), 3);
    EXPECT_FALSE(canvas.allDetectorsMet());
}

} // namespace
} // namespace wobbly
