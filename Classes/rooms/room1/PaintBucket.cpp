/*
 * Keeps two equal buckets in the scene, one on the table and one to carry, and shows one or the
 * other. lift() swaps them, and putBack() swaps them back when the flight is over.
 */
#include "Classes/rooms/room1/PaintBucket.h"

namespace wobbly {
namespace {

Sprite* addFullBucket(Node& scene, const PaintBucket::Setup& setup) {
    Sprite* bucket = addProp(scene, setup.standing);
    // The paint has to be the bucket's first child, because empty() hides whatever child is at the
    // front.
    Sprite* paint = bucket->add(make<Sprite>("View5_color-in-buc.png"));
    paint->setPosition(bucket->contentSize().extent() * Vec2{0.5, 2.3 / 3});
    paint->setColor(setup.paint);
    return bucket;
}

} // namespace

PaintBucket::PaintBucket(Node& scene, const Setup& setup)
    : paint_(setup.paint), shadow_(addProp(scene, setup.shadow)), standing_(addFullBucket(scene, setup)),
      carried_(addFullBucket(scene, setup)) {
    carried_->setVisible(false);
}

void PaintBucket::lift() const {
    carried_->setVisible(true);
    shadow_->setVisible(false);
    standing_->setVisible(false);
}

void PaintBucket::empty() const {
    for (const Sprite* bucket : {standing_, carried_})
        bucket->children().front()->setVisible(false);
}

void PaintBucket::putBack(const Action& flight) const {
    // The call captures the two sprites rather than this object, so the PaintBucket may be copied
    // or moved before the flight ends.
    carried_->runAlone(sequence(flight, hide(), call([shadow = shadow_, standing = standing_] {
                                    shadow->setVisible(true);
                                    standing->setVisible(true);
                                })));
}

void PaintBucket::leaveTable() const {
    park(*shadow_);
    standing_->run(moveTo(0.3, {gridX(1200), standing_->position().y}));
}

} // namespace wobbly
