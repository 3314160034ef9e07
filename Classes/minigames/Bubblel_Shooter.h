#pragma once

#include "Classes/minigames/MiniGameFrame.h"

namespace wobbly {

/// The balloon shooter: every touch turns the bow and looses an arrow, and every balloon hit is a point.
class Bubblel_Shooter final : public MiniGameFrame, public SceneMaker<Bubblel_Shooter> {
public:
    Bubblel_Shooter();

private:
    /// A balloon or an arrow, and the hidden box that travels with it.
    struct Flyer {
        Sprite* picture;
        Sprite* hitBox;

        void remove() const;
    };

    void buildGame() override;
    void startGame() override;
    void update(float seconds) override;
    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesMoved(const Touch& touch) override { aimAt(touch.location); }
    void ccTouchesEnded(const Touch& touch) override;

    void aimAt(Vec2 point);
    void Shoot();
    void isShootMethod() { loadedArrow_->setVisible(true); }
    void Create_Baloon();
    bool popIfHit(const Flyer& balloon);

    Layer* pivot_ = nullptr;
    Sprite* loadedArrow_ = nullptr;
    Sprite* aimMarker_ = nullptr;
    std::vector<Flyer> balloons_;
    std::vector<Flyer> arrows_;
};

} // namespace wobbly
