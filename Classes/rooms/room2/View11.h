#pragma once

#include "Classes/rooms/common/DecorTap.h"

namespace wobbly {

/// The bath task ends: the family's child sits in the tub under the running shower. There is nothing left to do.
class View11 final : public TaskSceneFrame, public SceneMaker<View11> {
public:
    View11();

private:
    void buildProps() override;
    void touchBegan(const Touch& touch) override { decorations_.tapFirst(touch.location); }

    void Hand_Moving(Characters& bather);
    void Redirect_To_Loading();

    DecorTap decorations_;
};

} // namespace wobbly
