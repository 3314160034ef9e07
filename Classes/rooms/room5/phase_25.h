#pragma once

#include "Classes/rooms/common/DragToTarget.h"
#include "Classes/rooms/common/TaskSceneFrame.h"
#include "Classes/rooms/room5/FeedingRules.h"

namespace wobbly {

class ConveyorBelt;
class HighFiveEnding;
class Machine;

/// The machine-feeding task: four tools ride in on a belt, twice, and each is fed to the robot of its colour.
class phase_25 final : public TaskSceneFrame, public SceneMaker<phase_25> {
public:
    phase_25();

private:
    enum class Pass { first, second };
    /// A tool in a machine that does not want it.
    struct Mistake {
        int tool = 0;
        MachineId machine{};
    };

    void buildProps() override;
    void buildCast() override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void willLeave() override;

    void set_object();
    void move_object();
    void set_main_tool();
    void check_streap_main();
    void offerHighFive();

    void pickTool(Vec2 point);
    void swallow(int tool, const Feed& feed);
    void machine_sound();
    void animation_effets();
    void out_objects();

    Machine& machine(MachineId id) const { return *machines_.at(static_cast<std::size_t>(id)); }
    Machine& ownMachine(int tool) const { return machine(beltTools.at(tool).ownMachine()); }
    Node& sprite(int tool) { return *tools_.piece(tool).node; }

    ConveyorBelt* belt_ = nullptr;
    std::array<Machine*, 4> machines_{};
    DragToTarget tools_;
    Pass pass_ = Pass::first;
    Mistake mistake_;
    HighFiveEnding* handyman_ = nullptr;
};

} // namespace wobbly
