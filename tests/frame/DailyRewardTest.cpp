/*
 * Plays the daily reward through whole launches on chosen dates and looks at the board, the
 * balance, the sounds and the calls to the host. Launches that share a temporary directory form
 * one player's history, while a fresh directory or a default player starts a new one. Some tests
 * instead change the store and open the title scene again, which makes the board decide anew
 * within one launch.
 */
#include "Classes/frame/KOVRewards.h"
#include "Classes/frame/KovMultiLanguage.h"
#include "Classes/screens/MainScreen.h"
#include "engine/core/Store.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "tests/support/Player.h"

namespace wobbly {
namespace {

using rehearse::Date;

constexpr std::string_view board = "Rewards_POPUP.png";
constexpr std::string_view todaysCard = "Rewards_TODAY.png";
constexpr GridPoint cardMiddles[] = {{210, 420}, {345, 505}, {505, 530}, {670, 505}, {820, 420}};

// Tapping all five places claims whichever card is open, so a test need not know which one it is.
// It also shows that the other cards pay nothing.
void tapEveryCard(Player& play) {
    for (const GridPoint card : cardMiddles)
        play.tap(card);
}

// The rows cross the end of a month, the end of a year, and the end of February both in 2024,
// which has a 29th, and in 2100, which has not.
TEST(DailyReward, FiveDaysInARowPayOnceEach) {
    // Five reward days, then the day after them.
    const std::vector<Date> weeks[] = {
        {{2025, 4, 29}, {2025, 4, 30}, {2025, 5, 1}, {2025, 5, 2}, {2025, 5, 3}, {2025, 5, 4}},
        {{2025, 12, 30}, {2025, 12, 31}, {2026, 1, 1}, {2026, 1, 2}, {2026, 1, 3}, {2026, 1, 4}},
        {{2024, 2, 28}, {2024, 2, 29}, {2024, 3, 1}, {2024, 3, 2}, {2024, 3, 3}, {2024, 3, 4}},
        {{2100, 2, 28}, {2100, 3, 1}, {2100, 3, 2}, {2100, 3, 3}, {2100, 3, 4}, {2100, 3, 5}},
    };
    // The days pay 10, 25, 50, 100 and 150, which add up to 335; the sixth day adds nothing.
    constexpr int balances[] = {10, 35, 85, 185, 335, 335};
    for (const std::vector<Date>& days : weeks) {
        const rehearse::TemporaryDirectory saves;
        for (std::size_t day = 0; day < days.size(); ++day) {
            // The second launch on a date must neither show the board nor pay again.
            for (const bool firstVisit : {true, false}) {
                SCOPED_TRACE(fmt::format("{}-{}-{}", days[day].year, days[day].month, days[day].day));
                Player play({.date = days[day], .dataDirectory = saves.path()});
                EXPECT_EQ(play.sees(board), firstVisit && day < 5);
                tapEveryCard(play);
                // A second round of taps must not pay for the same card twice.
                tapEveryCard(play);
                EXPECT_EQ(KOVRewards::getCoins(), balances[day]);
            }
        }
    }
}

TEST(DailyReward, ADayThatWasMissedDoesNotComeBackInAnotherMonthOrYear) {
    const rehearse::TemporaryDirectory saves;
    // Each call is a launch of its own: the temporary player ends with the expression, before the
    // next date starts.
    const auto offered = [&](Date date) { return Player({.date = date, .dataDirectory = saves.path()}).sees(board); };
    EXPECT_TRUE(offered({2025, 3, 10}));
    // This date and the next share the day number of the missed 11 March 2025, but differ in month
    // or year. 13 March 2025 is still one of the five days that began on the 10th.
    EXPECT_FALSE(offered({2025, 4, 11}));
    EXPECT_FALSE(offered({2026, 3, 11}));
    EXPECT_TRUE(offered({2025, 3, 13}));
}

TEST(DailyReward, AClaimShowersCoinsAndThePopupGoes) {
    Player play;
    play.wait(0.5);
    play.shot("reward-open");
    // The result is dropped on purpose: it clears away earlier sounds, so that the list below
    // holds the claim's alone.
    play.heard();
    play.tapOn(todaysCard);
    play.wait(0.4);
    play.shot("reward-claimed");
    EXPECT_THAT(play.heard(), ElementsAre("other button.mp3"));
    EXPECT_TRUE(play.sparkling("ParticleCoinTap.plist"));
    EXPECT_EQ(play.host().calls.back(), "hideMore");

    play.wait(1.5);
    EXPECT_FALSE(play.sees(board));
    EXPECT_THAT(play.texts(), ElementsAre("10"));
    EXPECT_EQ(play.host().calls.back(), "showMore");
}

TEST(DailyReward, ItShieldsTheTitleAndClosingItForfeitsTheDay) {
    Player play;
    play.wait(7);
    // The play button lies under the board, so this tap must not leave the title.
    play.tapOn("Morsk_Mainscreen_play.png");
    EXPECT_EQ(play.scene(), "MainScreen");

    play.tapOn("Rewards_CLOSE.png");
    play.wait(1);
    EXPECT_EQ(play.host().calls.back(), "showMore");
    EXPECT_EQ(KOVRewards::getCoins(), 0);
    // The same day's title is opened again, and the forfeited board must stay away.
    play.open(MainScreen::scene);
    EXPECT_FALSE(play.sees(board));
}

TEST(DailyReward, AStoredCardThatDoesNotExistEnablesNone) {
    // The cards are numbered 0 to 4, so these are the nearest numbers outside at either end.
    for (const int card : {-1, 5}) {
        Player play({.date = {2025, 3, 10}});
        store().setInt("isEnabled10", card);
        // Start-up has already shown the board for the 10th. Clearing the flag lets the title show
        // it again, now with the changed card.
        store().setBool("isRewardsOpenToday10", false);
        play.open(MainScreen::scene);
        EXPECT_TRUE(play.sees(board));
        EXPECT_FALSE(play.sees(todaysCard));
        tapEveryCard(play);
        EXPECT_EQ(KOVRewards::getCoins(), 0);
    }
}

TEST(DailyReward, EveryLanguagesTextsStayOnTheBoardAndTheCards) {
    const Rect insideFrame = gridRect(104, 128, 920, 704);
    constexpr float cardMargin = 26;
    for (int language = 0; language <= static_cast<int>(Language::english); ++language) {
        Player play({.date = {2025, 3, 10}});
        chooseLanguage(static_cast<Language>(language));
        store().setBool("isRewardsOpenToday10", false);
        // The title is built anew after the choice, so its labels are made in the chosen language.
        play.open(MainScreen::scene);
        play.shot(fmt::format("reward-{:02}", language));

        int labels = 0;
        director().runningScene()->forEachNode([&](Node& node) {
            const auto* label = dynamic_cast<Label*>(&node);
            const auto* card = dynamic_cast<MenuItem*>(node.parent());
            // Only labels directly on a card or on the board count; others, such as the title's,
            // are passed over.
            if (!label || (!card && !dynamic_cast<KOVRewards*>(node.parent())))
                return;
            // A label's box is relative to its parent, so a card's room starts at its own corner.
            // The margin applies to the left, right and top, not to the bottom.
            const Rect room = card ? Rect{cardMargin, 0, card->contentSize().width - cardMargin,
                                          card->contentSize().height - cardMargin}
                                   : insideFrame;
            const Rect box = label->box();
            EXPECT_TRUE(room.contains({box.left, box.bottom}) && room.contains({box.right, box.top})) << label->text();
            ++labels;
        });
        // The count makes sure that the walk really found the labels it was to check.
        EXPECT_EQ(labels, 12);
    }
}

} // namespace
} // namespace wobbly
