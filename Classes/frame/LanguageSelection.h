#pragma once

#include "Classes/frame/GlobalGameState.h"
#include "Classes/frame/Popup.h"
#include "engine/scene/Scene.h"

namespace wobbly {

/// The popup of the eleven languages. A choice starts over on a title screen in that language.
class LanguageSelection final : public Popup, public Creatable<LanguageSelection> {
public:
    LanguageSelection() : Popup(game.multi_lang_open) {}

private:
    void init() override;
    void backKey() override { dismiss(); }
    void Button_TouchMethod(Language language);
    void dismiss();
};

} // namespace wobbly
