#pragma once

#include "Classes/frame/TouchLock.h"
#include "Classes/screens/house/Hotspots.h"

namespace wobbly {

/// The house: five rooms to swipe through, whose broken things lead to the tasks.
/// It stays under every task, and lasts until the child goes back to the title.
class LevelScreen final : public GatedLayer, public SceneMaker<LevelScreen> {
private:
    void init() override;
    void addButtons();
    void soundfirst();
    void InappChecking();
    void Generate_Drops();

    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesMoved(const Touch& touch) override;
    void ccTouchesEnded(const Touch& touch) override;
    void keyBackClicked() override;

    void routeTap(Vec2 tap);
    void openTask(Task task);
    void openMiniGames();
    void openLanguages();
    void openShop();
    void leave();

    House house_;
    Gesture gesture_;
    Sprite* home_button = nullptr;
    Sprite* minigames_button = nullptr;
    Sprite* language_button = nullptr;
};

} // namespace wobbly
