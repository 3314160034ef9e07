/*
 * Decides the game's language and looks up what depends on it. A stored choice wins; without one,
 * `deviceLanguage` takes the number forced by the host or else matches the locale code.
 * `KovMultiLanguageString` decides anew on each call and loads its table again, so a text follows
 * a change of language at once.
 */
#include "Classes/frame/KovMultiLanguage.h"

#include "engine/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "engine/core/Store.h"

#include <algorithm>

namespace wobbly {
namespace {

// Kept apart from the number, because 0 is a language too and could not stand for "nothing
// chosen".
constexpr std::string_view hasChosenKey = "IsLocalAppLanguage";
constexpr std::string_view choiceKey = "MyLanguageCode";

struct Locale {
    std::string_view code;
    Language language;
};

/// Arabic is not among them: it has to be chosen.
constexpr Locale locales[] = {
    {"zh", Language::chinese}, {"fr", Language::french},      {"de", Language::german},   {"es", Language::spanish},
    {"ru", Language::russian}, {"ko", Language::korean},      {"ja", Language::japanese}, {"nl", Language::dutch},
    {"hi", Language::hindi},   {"it", Language::unsupported},
};

// Stored numbers are checked here before they are cast, since the store may hold any int.
bool namesLanguage(int number, Language last) {
    return number >= 0 && number <= static_cast<int>(last);
}

Language deviceLanguage() {
    // Only the host writes these two keys.
    const bool forced = store().getInt("IsSeTLanguageManually") == 1;
    const int tag = store().getInt("LanguageTag");
    logDebug("value of var_get_key is={}", tag);
    // A forced number outside the range from 0 to English is ignored, and the locale code decides.
    if (forced && namesLanguage(tag, Language::english))
        return static_cast<Language>(tag);

    const std::string code = host().languageCode();
    if (forced && code == "hu")
        return Language::unsupported;
    // The match is exact, and a code that is not in the table gives English.
    const auto* locale = std::ranges::find(locales, code, &Locale::code);
    return locale != std::end(locales) ? locale->language : Language::english;
}

/// The language's place in a table of eleven.
std::size_t column(Language language) {
    // A value past English shares the last column, index 10, instead of running off the table.
    return std::min(static_cast<std::size_t>(language), static_cast<std::size_t>(Language::english));
}

} // namespace

Language preferredLanguage() {
    if (!store().getBool(hasChosenKey))
        return deviceLanguage();
    const int choice = store().getInt(choiceKey);
    return namesLanguage(choice, Language::unsupported) ? static_cast<Language>(choice) : Language::english;
}

void chooseLanguage(Language language) {
    game.LanguageID = language;
    store().setBool(hasChosenKey, true);
    store().setInt(choiceKey, static_cast<int>(language));
    // Written out at once, so that the choice does not wait for a later save.
    store().flush();
}

std::string KovMultiLanguageString(std::string_view key) {
    game.LanguageID = preferredLanguage();
    const Plist table = Plist::load("Grob_velin_tosk_ampe_Multi_txt.plist");
    const std::vector<Plist>& texts = table[key].items();
    const std::size_t index = column(game.LanguageID);
    // A list too short for the column yields the key itself.
    return index < texts.size() ? texts[index].text(key) : std::string(key);
}

std::string_view logoPicture(Language language) {
    constexpr std::string_view logos[] = {"Chinese.png",
                                          "French.png",
                                          "German.png",
                                          "Spanish.png",
                                          "Russian.png",
                                          "Korian.png",
                                          "Japanese.png",
                                          "Dutch.png",
                                          "Arabic.png",
                                          "Hindi.png",
                                          "Morsk_Mainscreen_Tmorvitlaqueb.png"};
    return logos[column(language)];
}

} // namespace wobbly
