#pragma once

#include "Classes/frame/Props.h"

namespace wobbly {

/// One of the aquarium's five fish. While it swims it faces the way it goes and stays in the water,
/// however its moves add up.
class Fish final : public Sprite {
public:
    static constexpr int kinds = 5;

    /// `kind` is 1 to 5.
    Fish(std::string_view picture, int kind) : Sprite(picture), kind_(kind) {}

    /// To and fro at its present height, until it is caught.
    void swim();
    void stopSwimming();
    bool swimming() const { return swimming_; }

private:
    void update(float seconds) override;

    int kind_;
    float lastX_ = 0;
    bool swimming_ = false;
};

} // namespace wobbly
