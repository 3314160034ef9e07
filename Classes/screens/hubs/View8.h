#pragma once

#include "Classes/rooms/common/CharacterWalkIn.h"
#include "Classes/screens/hubs/HubScene.h"

namespace wobbly {

/// The bathroom by itself. It leads to no task: a finger only carries the tub about.
class View8 final : public HubScene, public SceneMaker<View8> {
public:
    View8() : HubScene(Room::bathroom, 100) {}

private:
    void buildRoom() override;
    void addDoor();
    ParticleSystem* addHint(Task task);

    void Generate_Drops();
    /// The two hints take turns.
    void Particals();
    void CheckLevel();

    void touchMoved(Vec2 point) override;

    Sprite* tub_ = nullptr;
    CharacterWalkIn family_;
    /// Gold stars for a task that is to do, and otherwise null.
    ParticleSystem* showerHint_ = nullptr;
    ParticleSystem* doorHint_ = nullptr;
    bool showersTurn_ = true;
};

} // namespace wobbly
