/*
 * Checks how the language is settled at start-up, that the text table is full, and how the popup
 * on the title changes or keeps the language. The start-up cases write settings in one launch and
 * read the outcome in the next, through a shared directory. The popup tests go by way of the
 * title's buttons and watch the global game state, the pictures shown and the calls to the host.
 */
#include "Classes/frame/KovMultiLanguage.h"
#include "engine/core/Plist.h"
#include "engine/core/Store.h"
#include "tests/support/Routes.h"

namespace wobbly {
namespace {

constexpr std::string_view languageButton = "Morsk_Mainscreen_multy.png";
constexpr std::string_view popupBox = "PopUp_Box.png";

TEST(Language, TheChoiceBeatsTheHostAndTheHostBeatsTheLocale) {
    struct Case {
        const char* locale;
        // An empty value means that the setting's flag is stored as false.
        std::optional<int> forced, chosen;
        Language language;
        const char* quit;
    };
    // An unknown locale, or one in capitals, gives English. A forced -1 falls back to the locale,
    // as "de" still gives German, but a chosen 12 or -1 gives English instead of falling back. An
    // unsupported language shows English texts.
    const Case cases[] = {
        {"de", {}, {}, Language::german, "Beenden"},   {"zh", {}, {}, Language::chinese, "離開"},
        {"it", {}, {}, Language::unsupported, "Quit"}, {"ar", {}, {}, Language::english, "Quit"},
        {"DE", {}, {}, Language::english, "Quit"},     {"hu", {}, {}, Language::english, "Quit"},
        {"hu", 11, {}, Language::unsupported, "Quit"}, {"de", 8, {}, Language::arabic, "خروج"},
        {"de", -1, {}, Language::german, "Beenden"},   {"de", 8, 3, Language::spanish, "Salir"},
        {"de", {}, 12, Language::english, "Quit"},     {"de", {}, -1, Language::english, "Quit"},
    };
    for (const Case& c : cases) {
        const rehearse::TemporaryDirectory saves;
        const Options options{.locale = c.locale, .dataDirectory = saves.path()};
        {
            // The language is settled at start-up, so the settings have to be saved by a launch
            // that ends before the tested one begins.
            const Player earlierRun(options);
            store().setBool("IsSeTLanguageManually", c.forced.has_value());
            // Without a value a 0 is stored, which is itself a language, Chinese. A start-up that
            // ignored the flag would therefore fail the plain "de" case.
            store().setInt("LanguageTag", c.forced.value_or(0));
            store().setBool("IsLocalAppLanguage", c.chosen.has_value());
            store().setInt("MyLanguageCode", c.chosen.value_or(0));
            store().flush();
        }
        const Player play(options);
        // The reference into the array gives the row's number, counted from 0.
        EXPECT_EQ(game.LanguageID, c.language) << "case " << &c - cases;
        EXPECT_EQ(KovMultiLanguageString("Quit"), c.quit) << "case " << &c - cases;
    }
}

TEST(Language, TheTableIsCompleteAndAnUnknownKeyStandsForItself) {
    const Player play;
    const Plist table = Plist::load("Grob_velin_tosk_ampe_Multi_txt.plist");
    // Eleven entries a key, as many as there are language buttons in the test below.
    for (const auto* key :
         {"Score", "Target", "Restart", "Quit", "seconds", "your score", "Target Score", "High Score"})
        EXPECT_EQ(table[key].items().size(), 11U) << key;
    EXPECT_EQ(KovMultiLanguageString("Bonus"), "Bonus");
}

TEST(Language, EachButtonBringsATitleInItsLanguageAndTheLastChoiceIsKept) {
    // The place in the list is the number in the button's picture name: 0 is Chinese and 10 the
    // English title.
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
    const rehearse::TemporaryDirectory saves;
    const Options options{.locale = "fr", .fps = 30, .dataDirectory = saves.path()};
    {
        Player play(options);
        reachTitleButtons(play);
        // Counting down makes Chinese the last choice. It differs from the locale "fr", so the
        // second launch can show it only if the choice was saved.
        for (int language = 10; language >= 0; --language) {
            play.tapOn(languageButton);
            play.shot(fmt::format("languages-{:02}", language));
            play.tapOn(fmt::format("Language_{}.png", language));
            EXPECT_FALSE(game.multi_lang_open);
            EXPECT_EQ(play.host().calls.back(), fmt::format("call_multilang {}", language));
            // The title takes a while to bring in its logo after a choice.
            play.wait(8.5);
            EXPECT_TRUE(play.sees(logos[language])) << logos[language];
            play.shot(fmt::format("title-{:02}", language));
        }
    }
    Player play(options);
    reachTitleButtons(play);
    EXPECT_TRUE(play.sees("Chinese.png"));
}

TEST(Language, ThePopupShieldsTheTitleAndClosesByButtonOrBackKey) {
    Player play;
    reachTitleButtons(play);
    for (const bool byKey : {false, true}) {
        play.tapOn(languageButton);
        EXPECT_TRUE(game.multi_lang_open && game.multi);
        // This button lies beneath the popup. Had the tap gone through, the popup would be gone
        // and the closing steps below would mean nothing.
        play.tapOn("Morsk_Mainscreen_play.png");
        ASSERT_TRUE(play.sees(popupBox));

        // Drops the calls made by opening, so that those of closing can be compared exactly and in
        // order.
        play.host().calls.clear();
        if (byKey)
            play.back();
        else
            play.tap({790, 690}); // Where the close button lies over a language's corner.
        EXPECT_FALSE(play.sees(popupBox) || game.multi_lang_open || game.multi);
        EXPECT_THAT(play.host().calls, ElementsAre("mainScreenTrue", "showMore"));
    }
    // Closing the popup, by either way, must not count as a choice.
    EXPECT_FALSE(store().getBool("IsLocalAppLanguage"));
}

} // namespace
} // namespace wobbly
