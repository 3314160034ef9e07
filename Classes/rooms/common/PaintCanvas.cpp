/*
 * Turns finger moves into trails of stamps on a render texture: strokeTo spaces them, stampAt adds
 * the mirror image, and drawTexture places and stamps the one shared tip. Detectors are tested
 * against the box of that tip, so where it was left last matters.
 */
#include "Classes/rooms/common/PaintCanvas.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace wobbly {

PaintCanvas::PaintCanvas(Node& scene, const Setup& setup)
    : setup_(setup), sheet_(scene.add(make<RenderTexture>(setup.size), setup.z)),
      tip_(make<Sprite>(setup.tip.picture)) {
    sheet_->setPosition(setup.centre);
    tip_->setScale(setup.tip.scale);
    tip_->setAnchor(setup.tip.anchor);
}

PaintMask* PaintCanvas::showThrough(Ptr<PaintMask> mask) const {
    mask->mask();
    return sheet_->parent()->add(std::move(mask), setup_.z);
}

void PaintCanvas::addDetector(GridPoint at, Vec2 scale) {
    addDetector(boxOf({"view15_color3.png", at, 0, scale}));
}

void PaintCanvas::strokeTo(Vec2 point) {
    const float length = distance(last_, point);
    if (length <= 1)
        return;
    // One stamp for each whole point of length: a move of 3.6 stamps at 0, 0.28 and 0.56 of the
    // way. The end itself is left to the next stroke, which starts there.
    for (int step = 0; step < static_cast<int>(length); ++step)
        stampAt(lerp(last_, point, step / length));
    tip_->setPosition(last_ = point);
    meetDetectors();
}

void PaintCanvas::stampAt(Vec2 point) {
    // The mirror image goes first, so that the tip ends at the finger's own point, where the
    // detectors are then tested; mirrored stamps meet none.
    if (setup_.mirrored)
        drawTexture2(point);
    drawTexture(point);
    meetDetectors();
}

void PaintCanvas::drawTexture(Vec2 point) {
    tip_->setPosition(point);
    if (setup_.turnsTip)
        tip_->setRotation(static_cast<float>(dice().below(360)));
    sheet_->stamp(*tip_, setup_.channels);
}

void PaintCanvas::drawTexture2(Vec2 point) {
    drawTexture({window.width - point.x, point.y});
}

void PaintCanvas::meetDetectors() {
    if (!detecting_)
        return;
    const Rect tip = tip_->box();
    // Met detectors are erased, so none counts twice. The count grows inside the log call's
    // argument and would stand still if that call were removed.
    for (auto met = std::erase_if(detectors_, [&](const Rect& detector) { return detector.intersects(tip); }); met > 0;
         --met)
        logDebug("count_touch=={}", ++detectorsMet_);
}

} // namespace wobbly
