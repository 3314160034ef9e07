#pragma once

#include "Classes/frame/GlobalGameState.h"

#include <string>
#include <string_view>

namespace wobbly {

/// Strongest first: the player's choice, the language that the host forces, the device's locale.
Language preferredLanguage();
/// Makes this the language of the game, now and in every later run.
void chooseLanguage(Language language);

/// The text of a key in the preferred language, which `LanguageID` becomes. A key without a text stands for itself.
std::string KovMultiLanguageString(std::string_view key);

/// The picture of the game's name.
std::string_view logoPicture(Language language);

} // namespace wobbly
