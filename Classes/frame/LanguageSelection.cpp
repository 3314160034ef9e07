/*
 * Lays out one button per language and acts on the choice. The loop number is at once the index
 * into `places`, the number in the picture's name and the value of `Language`, so all three must
 * keep the same order. A choice is stored before the title scene is built; `dismiss` changes no
 * language and restores what `init` switched off.
 */
#include "Classes/frame/LanguageSelection.h"

#include "Classes/frame/KovMultiLanguage.h"
#include "Classes/frame/Props.h"
#include "Classes/frame/TitleScene.h"
#include "Classes/frame/demoClass.h"
#include "engine/scene/Director.h"

namespace wobbly {
namespace {

/// In the order of `Language`.
constexpr GridPoint places[] = {{310, 640}, {510, 640}, {710, 640}, {310, 490}, {510, 490}, {710, 490},
                                {310, 320}, {510, 320}, {710, 320}, {310, 170}, {510, 170}};

} // namespace

void LanguageSelection::init() {
    demoClass::setMainScreen(false);
    demoClass::KOVPromotion_HideMoreButton();

    addButton(*this, {"PopUp_Bg.png", gridCentre});
    addProp(*this, {"PopUp_Box.png", gridCentre});
    for (std::size_t number = 0; number < std::size(places); ++number) {
        const std::string picture = "Language_" + std::to_string(number) + ".png";
        addButton(*this, {picture, places[number], 0, evenScale * 0.5},
                  [this, number] { Button_TouchMethod(static_cast<Language>(number)); });
    }
    // Last, since it overlaps the corner of a language button: a child who means to close must not get German.
    addButton(*this, {"PopUp_Close.png", {815, 715}, 0, evenScale}, [this] { dismiss(); });
}

void LanguageSelection::Button_TouchMethod(Language language) {
    playClick();
    chooseLanguage(language);
    // From here on only the by-value `language` and calls outside this object are used, since
    // closing takes the popup out of the tree.
    close();
    director().replaceScene(titleScene());
    demoClass::setPopupLanguage(language);
}

void LanguageSelection::dismiss() {
    playClick();
    // The popup can be open over other screens, where the main screen flag must stay false.
    if (game.Running_view == Screen::title)
        demoClass::setMainScreen(true);
    demoClass::KOVPromotion_ShowMoreButton();
    close();
}

} // namespace wobbly
