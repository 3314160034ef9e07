#pragma once

#include "Classes/rooms/common/CharacterWalkIn.h"
#include "Classes/rooms/common/TaskSceneFrame.h"
#include "Classes/rooms/room4/Dust.h"
#include "engine/audio/Audio.h"

#include <bitset>

namespace wobbly {

class ScrollChoicePanel;

/// The second half of the floor task, a layer over the first: twelve tiles are laid and then polished.
class phase_22 final : public TaskSceneFrame, public Creatable<phase_22> {
public:
    static constexpr std::size_t slotCount = 12;

    phase_22();

private:
    enum class Dragged { nothing, tile, machine };

    void buildProps() override;
    void buildCast() override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    void mainpanelmove(int design);
    void scroll_in();
    void scroll_out();
    void takeTile();
    void dragTile(Vec2 point);
    void dropTile();
    void offerMachine();
    void polishAt(Vec2 point);
    void finish();

    Dragged dragged_ = Dragged::nothing;
    ScrollChoicePanel* panel_ = nullptr;
    bool panelOut_ = false;
    /// The tile that was chosen and is not laid yet; any touch takes it up.
    Sprite* tile_ = nullptr;
    int design_ = 0;
    std::bitset<slotCount> laid_;
    Dust dust_;
    Sprite* machine_ = nullptr;
    LoopingSound hum_{"tiles clean.mp3"};
    CharacterWalkIn family_;
};

} // namespace wobbly
