#pragma once

#include "Classes/screens/hubs/HubScene.h"
#include "engine/scene/Sprite.h"

namespace wobbly {

/// The aquarium room by itself. It leads to the aquarium, the picture and the floor, mended or not.
class phase_17 final : public HubScene, public SceneMaker<phase_17> {
public:
    phase_17() : HubScene(Room::aquariumRoom) {}

private:
    void buildRoom() override;
    void hangFrame();
    /// The floor breaks open.
    void chnage_bg();
    void check_view();
    void touchBegan(Vec2 point) override;

    Sprite* aquarium_ = nullptr;
    Sprite* frame_ = nullptr;
    Sprite* cement_ = nullptr;
};

} // namespace wobbly
