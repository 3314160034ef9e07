#pragma once

#include "Classes/rooms/common/CharacterWalkIn.h"
#include "Classes/screens/hubs/HubScene.h"

namespace wobbly {

/// The lamp room by itself. It leads to the lamp, the pot and the brick wall, mended or not.
class phase13_main final : public HubScene, public SceneMaker<phase13_main> {
public:
    phase13_main() : HubScene(Room::lampRoom) {}

private:
    void buildRoom() override;
    void showMendedThings();
    /// The wall breaks open.
    void chnage_bg();
    void check_phase();
    void cheer() override;
    void touchBegan(Vec2 point) override;

    Sprite* background_ = nullptr;
    Sprite* pot_ = nullptr;
    std::vector<Sprite*> shards_;
    Sprite* lamp_ = nullptr;
    CharacterWalkIn family_;
};

} // namespace wobbly
