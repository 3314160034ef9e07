#pragma once

#include "Classes/frame/Props.h"
#include "engine/scene/Scene.h"

namespace wobbly {

/// A drawer that pulls down from the top of a stand-alone room: home, sound, screenshot, language and mini-games.
/// The popups that it opens are its own children.
class SettingPanel final : public Layer, public Creatable<SettingPanel> {
public:
    /// What a finger on the home button does. Nothing while the drawer is hidden, as its buttons are then.
    void pressHome() const;

private:
    void init() override;
    /// Place 0 is the knob's; the others count up from it.
    MenuItem* addToTray(std::string_view picture, int place, void (SettingPanel::*onPress)());

    void slide();
    void goHome();
    void switchSound();
    void takeScreenshot();
    void openLanguages();
    void openMiniGames();

    Node* tray_ = nullptr;
    MenuItem* soundButton_ = nullptr;
    MenuItem* homeButton_ = nullptr;
    bool open_ = false;
};

} // namespace wobbly
