#pragma once

#include "Classes/frame/Emblem.h"
#include "Classes/frame/TouchLock.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace wobbly {

/// The title screen. It pans from the house up to the game's name and four buttons, and starts the house afresh.
class MainScreen final : public GatedLayer, public SceneMaker<MainScreen> {
private:
    void init() override;
    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesMoved(const Touch& touch) override;
    void ccTouchesEnded(const Touch& touch) override;
    void keyBackClicked() override;

    void addGarden();
    void addMachine();
    void showSoundState();

    void first_sound();
    void Title_Effects();
    void TitleWheelEffect();

    void tapLogo();
    void fun_resetTitle() { logoBusy_ = false; }
    void toggleSound();
    void openLanguages();
    void openMiniGames();
    void PlayCall();

    /// Holds every picture, so that one move pans them all.
    Layer* content_ = nullptr;
    ParticleSystem* smoke_ = nullptr;
    std::vector<Sprite*> pulleys_;
    Sprite* miniGamesButton_ = nullptr;
    Sprite* languageButton_ = nullptr;
    Sprite* playButton_ = nullptr;
    Sprite* soundButton_ = nullptr;
    Emblem emblem_;
    bool logoBusy_ = false;
};

} // namespace wobbly
