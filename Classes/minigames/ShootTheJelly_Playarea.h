#pragma once

#include "Classes/minigames/MiniGameFrame.h"

namespace wobbly {

/// The jelly shooter: the astronaut turns towards the finger and fires at falling jellies. One that lands ends the
/// game.
class ShootTheJelly_Playarea final : public MiniGameFrame, public SceneMaker<ShootTheJelly_Playarea> {
public:
    ShootTheJelly_Playarea();

private:
    void buildGame() override;
    void startGame() override;
    void Open_Pause_Screen() override;
    void timeUp() override;
    void update(float seconds) override;
    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesMoved(const Touch& touch) override;
    void ccTouchesEnded(const Touch& touch) override;

    void aimAt(Vec2 point);
    void characterAction();
    void characterRest();
    bool gunReady() const;
    void Shoot();
    void Create_Jelly();
    bool burstIfHit(Sprite& jelly);
    void hideJellies();

    Layer* astronaut_ = nullptr;
    /// All but the shoes.
    std::vector<Sprite*> parts_;
    Sprite* muzzle_ = nullptr;
    Sprite* aimMarker_ = nullptr;
    std::vector<Sprite*> jellies_;
    std::vector<Sprite*> balls_;
    /// Null once it has hit.
    Sprite* lastBall_ = nullptr;
};

} // namespace wobbly
