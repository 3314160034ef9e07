#pragma once

#include "Classes/minigames/MiniGameFrame.h"
#include "Classes/minigames/SlideRules.h"

namespace wobbly {

/// The sliding puzzle: a swipe sends Boo across the ice until something stops it, after a star that keeps moving.
class Boo_Slide final : public MiniGameFrame, public SceneMaker<Boo_Slide> {
public:
    Boo_Slide();

private:
    void buildGame() override;
    void startGame() override;
    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesMoved(const Touch& touch) override;
    void ccTouchesEnded(const Touch& touch) override;
    void update(float seconds) override;

    void push(slide::Direction direction);
    void Reset_Boo_Postion();
    void takeStar();
    void Generate_Star();
    void Schedule_Star();
    void Reset_Intersect();

    struct Swipe {
        int finger = 0;
        Vec2 start;
    };

    slide::Layout layout_;
    Sprite* boo_ = nullptr;
    Vec2 booTarget_;
    Rect booBoxBefore_;
    /// Set while a finger may still move Boo.
    std::optional<Swipe> swipe_;
    Sprite* star_ = nullptr;
    int starAge_ = 0;
};

} // namespace wobbly
