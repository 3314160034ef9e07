#pragma once

#include "Classes/frame/Props.h"

#include <array>

namespace wobbly {

/// The workshop's four robots, each fidgeting in its own way.
class Robots final : public Node {
public:
    static constexpr int layerZ = 2;

    /// Only the first robot stands differently from one scene to another.
    explicit Robots(GridPoint firstCorner = {850, 150}) : firstCorner_(firstCorner) {}

    /// Each robot's parts are in an unseen layer, placed by its lower-left corner.
    std::array<Layer*, 4> containers() const { return {machineLayer1, machineLayer2, machineLayer3, machineLayer4}; }
    /// Whether a point of the window is on a robot, or in the space between its arms.
    bool covers(Vec2 point) const;

private:
    void init() override;
    void set_charter();
    Layer* addContainer(GridPoint corner, GridPoint size, Vec2 pivot);

    void ani_machine1();
    void ani_machine2();
    void ani_machine3();
    void ani_machine4();

    GridPoint firstCorner_;
    Layer* machineLayer1 = nullptr;
    Layer* machineLayer2 = nullptr;
    Layer* machineLayer3 = nullptr;
    Layer* machineLayer4 = nullptr;
    Sprite* machine2LeftHand_ = nullptr;
    Sprite* machine2RightHand_ = nullptr;
    Sprite* machine3Head_ = nullptr;
    Sprite* machine4Mouth_ = nullptr;
    bool machine4MouthOn = false;
};

} // namespace wobbly
