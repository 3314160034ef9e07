#pragma once

#include "Classes/rooms/common/DecorTap.h"
#include "Classes/rooms/common/DragToTarget.h"
#include "Classes/rooms/common/RotaryControl.h"
#include "Classes/rooms/room1/PaintBucket.h"
#include "Classes/rooms/room1/PaintMix.h"
#include "engine/audio/Audio.h"

namespace wobbly {

/// The chair task goes on: two of three paints are poured together and stirred into the chair's colour.
class View5 final : public TaskSceneFrame, public SceneMaker<View5> {
public:
    View5();

private:
    void buildProps() override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    void buildMixingBucket();
    void carry(int number, Vec2 point);
    void pour(const PaintBucket& bucket);
    void ThirdBucket();
    bool stirrableAt(Vec2 point) const { return mix_ && backLayer_->contains(point); }
    void stir(const Touch& touch);
    void Change_Color();
    void finishMix();
    void Move_to_nextView();

    DecorTap brush_;
    std::vector<PaintBucket> buckets_;
    DragToTarget drag_{{.heldZ = 10}};
    Sprite* backLayer_ = nullptr;
    Sprite* frontLayer_ = nullptr;
    Sprite* handle_ = nullptr;
    /// From the second pour on.
    std::optional<PaintMix> mix_;
    RotaryControl swirl_;
    LoopingSound stirring_{"colour mix.mp3"};
};

} // namespace wobbly
