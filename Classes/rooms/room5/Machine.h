#pragma once

#include "Classes/frame/Props.h"
#include "Classes/rooms/room5/FeedingRules.h"
#include "engine/scene/Layer.h"

namespace wobbly {

/// One of the four robots at the belt. It fidgets by itself, opens for a tool, and shows when it got a wrong one.
class Machine : public Layer {
public:
    /// Builds all four in a scene, in the order of `MachineId`.
    static std::array<Machine*, 4> set_charter(Node& scene);

    virtual void open() = 0;
    virtual void close(double pause) = 0;
    /// It shakes and pulls a face for a second.
    void shudder();

protected:
    /// It is placed by its lower-left corner, and turns and stretches about the pivot.
    Machine(GridPoint corner, GridPoint size, Vec2 pivot = {0.5, 0.5});

    /// Adds the part that shows `sourPicture` when the machine shudders.
    Sprite* addFace(const Prop& face, std::string_view sourPicture);
    Vec2 home() const { return home_; }
    /// A fidget that began now would cut the shake short, and leave the machine askew.
    bool shuddering() const { return isScheduled(&Machine::head_texture); }

private:
    void head_texture();

    Vec2 home_;
    Sprite* face_ = nullptr;
    std::string_view ownPicture_;
    std::string_view sourPicture_;
};

} // namespace wobbly
