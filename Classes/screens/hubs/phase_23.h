#pragma once

#include "Classes/screens/house/Robots.h"
#include "Classes/screens/hubs/HubScene.h"

namespace wobbly {

/// The workshop by itself. The robots and the tool box lead to their tasks, and the furniture answers a tap.
class phase_23 final : public HubScene, public SceneMaker<phase_23> {
public:
    phase_23() : HubScene(Room::workshop) {}

private:
    void buildRoom() override;
    void addFurniture();
    /// A face and a bird wander about the room, unseen.
    void addWanderers();
    void bird_ani();
    void check_view();

    void touchBegan(Vec2 point) override;
    void tapFace();
    void tapFurniture(Vec2 point);

    Robots* robots_ = nullptr;
    Sprite* toolBox_ = nullptr;
    Sprite* door_ = nullptr;
    Sprite* fan_ = nullptr;
    Sprite* stepladder_ = nullptr;
    Sprite* photo_ = nullptr;
    std::vector<Sprite*> onShelves_;
    Sprite* face_ = nullptr;
    Sprite* bird_ = nullptr;
    std::size_t faceTaps_ = 0;
};

} // namespace wobbly
