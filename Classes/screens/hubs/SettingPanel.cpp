/*
 * Hangs the drawer's backing and buttons on one tray node, so that a single move slides them all
 * between shut, with the tray at its origin, and pulledOut. Each button is made by addToTray(),
 * whose wrapper drops the press while a popup covers the panel, plays the click and then calls the
 * handler. A press of home from outside activates the home button itself and so takes the same
 * path.
 */
#include "Classes/screens/hubs/SettingPanel.h"

#include "Classes/frame/LanguageSelection.h"
#include "Classes/frame/TitleScene.h"
#include "Classes/frame/Volume.h"
#include "Classes/screens/MiniGameBadge.h"
#include "Classes/screens/MiniGame_LevelScreen.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"

#include <filesystem>

namespace wobbly {
namespace {

/// As the drawer stands when shut, with only its knob in the window.
constexpr Prop trayPicture{"setting_drawer.png", {950, 1036}};
// Indexed by a button's place. With the tray pulled down by 574 the knob goes from 704 to 130 and
// the home button, place 5, from 1274 to 700.
constexpr float heights[] = {704, 826, 938, 1050, 1162, 1274};
constexpr GridPoint pulledOut{0, -574};
constexpr Vec2 buttonScale = Vec2{meanScale, 1.2f * gridScale.y} * 0.9;

std::string_view soundPicture() {
    return game.sound_flag ? "setting_sound-on.png" : "setting_sound-off.png";
}

/// Numbered, so that no screenshot takes the place of an earlier one.
std::string newScreenshotPath() {
    // Takes the lowest free number: with 1 and 3 on disk it gives 2. This form of exists() returns
    // false on an error instead of throwing, so a path that cannot be looked up ends the search as
    // well.
    for (int number = 1;; ++number) {
        std::string path = files().writablePath("Screenshot_" + std::to_string(number) + ".png");
        if (std::error_code error; !std::filesystem::exists(path, error))
            return path;
    }
}

} // namespace

void SettingPanel::init() {
    tray_ = add(make<Node>());
    addButton(*tray_, trayPicture);
    addToTray("setting_knob.png", 0, &SettingPanel::slide);
    MiniGameBadge::addTo(*addToTray("setting_mini-games.png", 1, &SettingPanel::openMiniGames));
    addToTray("setting_multy.png", 2, &SettingPanel::openLanguages);
    addToTray("setting_camera.png", 3, &SettingPanel::takeScreenshot);
    soundButton_ = addToTray(soundPicture(), 4, &SettingPanel::switchSound);
    homeButton_ = addToTray("setting_home.png", 5, &SettingPanel::goHome);
}

void SettingPanel::pressHome() const {
    if (visible())
        homeButton_->activate();
}

MenuItem* SettingPanel::addToTray(std::string_view picture, int place, void (SettingPanel::*onPress)()) {
    return addButton(*tray_, {picture, {trayPicture.at.x, heights[place]}, 0, buttonScale}, [this, onPress] {
        if (coveredByPopup(*this))
            return;
        playClick();
        (this->*onPress)();
    });
}

void SettingPanel::slide() {
    open_ = !open_;
    // open_ has flipped before the tray moves, so another press within the half second already
    // picks the opposite target.
    tray_->runAlone(eased(Ease::exponentialOut, moveTo(0.5, open_ ? pulledOut : GridPoint{})));
}

void SettingPanel::goHome() {
    director().replaceScene(titleScene());
}

void SettingPanel::switchSound() {
    game.sound_flag = !game.sound_flag;
    applySoundFlag();
    // soundPicture() reads the flag, so the picture is chosen after the flip.
    soundButton_->setPicture(soundPicture());
}

void SettingPanel::takeScreenshot() {
    const auto photo = make<RenderTexture>(window);
    // The panel is a child of the node being stamped, so it hides for that moment to stay out of
    // the photo. The white flash comes later for the same reason, and only when the file was
    // saved.
    setVisible(false);
    photo->stamp(*parent());
    setVisible(true);

    const std::string path = newScreenshotPath();
    if (renderer().read(photo->texture()).savePng(path))
        add(make<ColorLayer>(colors::white))->run(sequence(fadeOut(0.4), removeSelf()));
    else
        logWarning("cannot save {}", path);
}

void SettingPanel::openLanguages() {
    add(LanguageSelection::create());
}

void SettingPanel::openMiniGames() {
    // Shop_Level sets this flag before it opens the mini-games; a visit from the drawer has to
    // clear it.
    game.isComeFromToolsShopScreen = false;
    MiniGame_LevelScreen::popUpOver(*this);
}

} // namespace wobbly
