/*
 * Plays the shop from within the house and checks that the balance, the stored keys, the popups
 * and the pictures on screen agree. Three popups can lie on each other: the shop, the coin popup
 * that a card opens when the coins fall short, and the mini-game menu that is reached from there.
 * The tests pay coins in through KOVRewards, tap cards and close buttons, and then ask openPopups
 * what is left. A sale shows as a lower balance, a key in store() and one more tick.
 */
#include "Classes/frame/KOVRewards.h"
#include "engine/core/Store.h"
#include "tests/support/Routes.h"

namespace wobbly {
namespace {

using testing::IsSupersetOf;
using Names = std::vector<std::string>;

/// The popups that are open, lowest first. The test fails if a flag disagrees with the screen.
Names openPopups(const Player& play) {
    // The result keeps the order of these rows, so they have to run from the lowest popup to the
    // topmost.
    const std::tuple<const char*, const char*, bool> popups[] = {
        {"shop", "SHOP1.png", game.isShopScreenOpen},
        {"coins", "play-mini-game.png", game.isPopupOpen},
        {"menu", "MiniGameLevel_close.png", game.isPopupMInigameOpen},
    };
    Names open;
    for (const auto& [name, picture, flag] : popups) {
        // An open popup must show its picture exactly once, so one that was opened twice fails as
        // well.
        EXPECT_EQ(play.where(picture).size(), flag ? 1u : 0u) << name;
        if (flag)
            open.emplace_back(name);
    }
    EXPECT_FALSE(game.isminilevel_open);
    return open;
}

// Needs the house with no popup open and fewer than 250 coins, because the second card leads to
// the coin popup only when it cannot be paid for.
void openAllThree(Player& play) {
    play.tapOn("Lock.png");
    play.tapOn("SHOP2.png");
    play.tapOn("play-mini-game.png");
    ASSERT_THAT(openPopups(play), ElementsAre("shop", "coins", "menu"));
}

void swipeToNextRoom(Player& play) {
    play.drag({700, 400}, {300, 400});
    play.wait(1.2);
}

TEST(Shop, SellsEachSetForExactlyItsPriceAndNotForOneCoinLess) {
    const std::tuple<const char*, const char*, int> sets[] = {{"SHOP1.png", "ToolInApp1", 150},
                                                              {"SHOP2.png", "ToolInApp2", 250},
                                                              {"SHOP3.png", "ToolInApp3", 350},
                                                              {"SHOP4.png", "ToolInApp4", 450}};
    Player play;
    reachShop(play);
    play.shot("shop");
    EXPECT_THAT(play.texts(), IsSupersetOf({"0", "150", "250", "350", "450"}));

    for (const auto& [card, key, price] : sets) {
        SCOPED_TRACE(card);
        // Counted before the sale, as the ticks of the sets sold in earlier rounds stay on their
        // cards.
        const std::size_t ticks = play.onScreen("right.png").size();
        // Each round starts from a balance of 0, because the sale before it took everything. For
        // the first set this gives 149 coins, and the single coin added later makes it exactly
        // 150.
        KOVRewards::EarnCoins(price - 1);
        play.tapOn(card);
        EXPECT_THAT(openPopups(play), ElementsAre("shop", "coins"));
        EXPECT_EQ(KOVRewards::getCoins(), price - 1);
        EXPECT_FALSE(store().getBool(key));
        play.shot(std::string("short-of-") + key);
        play.tapOn("Coin_Tools_Close.png");

        KOVRewards::EarnCoins(1);
        // Empties the list of sounds, so that the next call reports only those of the sale.
        play.heard();
        play.tapOn(card);
        EXPECT_THAT(play.heard(), Contains("Other Button.mp3"));
        EXPECT_THAT(openPopups(play), ElementsAre("shop"));
        EXPECT_EQ(KOVRewards::getCoins(), 0);
        EXPECT_TRUE(store().getBool(key));
        // The balance is 0 by now, so a text with the price could not be mistaken for the coins.
        EXPECT_THAT(play.texts(), Not(Contains(std::to_string(price))));
        EXPECT_EQ(play.onScreen("right.png").size(), ticks + 1);
        play.shot(std::string("bought-") + key);
    }
    EXPECT_FALSE(play.sees("Lock.png"));
}

TEST(Shop, ABoughtRoomStaysOpenAfterARestartAndIsNotSoldTwice) {
    // Shared by both players. The inner block ends the first one before the second starts, so the
    // purchase can only come back from what was stored.
    const rehearse::TemporaryDirectory data;
    {
        Player play({.dataDirectory = data.path()});
        // 340 less 150 leaves 190, enough to pay for the same set again. A second sale would
        // therefore show as a balance of 40.
        KOVRewards::EarnCoins(340);
        reachShop(play);
        play.tapOn("SHOP1.png");
    }
    Player play({.dataDirectory = data.path()});
    enterHouse(play);
    swipeToNextRoom(play);
    EXPECT_TRUE(play.sees("View8_bath-tub.png"));
    EXPECT_FALSE(play.sees("Lock.png"));
    swipeToNextRoom(play);
    play.tapOn("Lock.png");

    EXPECT_EQ(play.onScreen("right.png").size(), 1u);
    // One tick within a distance of 1 from the first card means that this set, and no other,
    // counts as sold.
    EXPECT_LT(distance(play.find("right.png"), play.find("SHOP1.png")), 1);
    play.tapOn("SHOP1.png");
    EXPECT_EQ(KOVRewards::getCoins(), 190);
    EXPECT_THAT(openPopups(play), ElementsAre("shop"));
}

TEST(Shop, TheBackKeyClosesOnlyTheTopmostPopupHoweverManyCameBefore) {
    Player play;
    reachShop(play);
    play.back();
    // False closes with the buttons, true with the back key. The order lets each way follow the
    // other and the key follow itself, so anything left behind by an earlier round has a chance to
    // show.
    for (const bool byKey : {false, true, false, true, true}) {
        const auto closeTopmost = [&](std::string_view closeButton) {
            if (byKey)
                play.back();
            else
                play.tapOn(closeButton);
            play.wait(0.6);
        };
        openAllThree(play);
        closeTopmost("MiniGameLevel_close.png");
        EXPECT_THAT(openPopups(play), ElementsAre("shop", "coins"));
        // The coin popup and the shop have close buttons with the same picture, so this name has
        // to close first the one and then the other.
        closeTopmost("Coin_Tools_Close.png");
        EXPECT_THAT(openPopups(play), ElementsAre("shop"));
        EXPECT_TRUE(game.isComeFromToolsShopScreen);
        closeTopmost("Coin_Tools_Close.png");
        EXPECT_THAT(openPopups(play), IsEmpty());
        EXPECT_FALSE(game.isComeFromToolsShopScreen);
        EXPECT_EQ(play.host().calls.back(), "showMore");
        ASSERT_EQ(play.scene(), "LevelScreen");
    }
    // With no popup left to close, the key leaves the house.
    play.back();
    EXPECT_TRUE(play.waitForScene("MainScreen", 1));
}

TEST(Shop, AShrinkingShopSellsNothingAndLeavesTheNextOneAlone) {
    Player play;
    KOVRewards::EarnCoins(150);
    reachShop(play);
    // This touch stays down on a card that 150 coins would pay for while another tap closes the
    // shop. It is lifted with no wait between, when the shop is still shrinking.
    play.down(play.find("SHOP1.png"), 1);
    play.tapOn("Coin_Tools_Close.png");
    play.up(1);
    EXPECT_EQ(KOVRewards::getCoins(), 150);
    EXPECT_FALSE(game.isShopScreenOpen);

    play.tapOn("Lock.png");
    // The old shop is still shrinking while the new one is up, hence two pictures. Once the old
    // one has gone, the flag must still be set for the new one.
    ASSERT_EQ(play.onScreen("SHOP1.png").size(), 2u);
    play.wait(0.6);
    EXPECT_THAT(openPopups(play), ElementsAre("shop"));
}

TEST(Shop, NothingUnderAPopupTakesATouch) {
    Player play;
    KOVRewards::EarnCoins(150);
    reachShop(play);
    // Both the home button and the swipe would take the room out of view if the shop let them
    // through.
    play.tapOn("setting_home.png");
    play.drag({100, 40}, {600, 40});
    play.wait(1.2);
    EXPECT_TRUE(play.sees("view_23_box.png"));

    // 150 coins are too few for this card but would pay for the first, so a touch that got through
    // to that one would lower the balance.
    play.tapOn("SHOP4.png");
    play.tap({260, 580});
    EXPECT_EQ(KOVRewards::getCoins(), 150);
    EXPECT_THAT(openPopups(play), ElementsAre("shop", "coins"));
}

TEST(Shop, BothBalancesFollowTheCoins) {
    Player play;
    reachShop(play);
    play.tapOn("SHOP4.png");
    KOVRewards::EarnCoins(12345);
    // The coins arrive while both popups are open, and one frame has to be enough for the texts to
    // follow.
    play.frame();
    play.shot("rich");
    // The third is the house's own counter.
    EXPECT_THAT(play.texts(), Contains("12345").Times(3));
}

TEST(Shop, OffersTheMiniGamesInTheChosenLanguage) {
    // The position of a caption is the number in the name of its language's button, so the order
    // matters.
    const std::array captions{"玩迷你遊戲",          "Jouer Mini Jeux", "Spielen Sie Mini-Spiele", "Juega Mini Juegos",
                              "Играть в мини-игры",  "미니 게임을",     "ミニゲームをプレイ",      "Speel mini-games",
                              "لعب الألعاب البسيطة", "मिनी खेल खेलते हैं",   "Play Mini Games"};
    for (std::size_t language = 0; language < captions.size(); ++language) {
        Player play({.fps = 30});
        reachTitleButtons(play);
        play.tapOn("Morsk_Mainscreen_multy.png");
        play.wait(1);
        play.tapOn("Language_" + std::to_string(language) + ".png");
        reachShop(play);
        play.tapOn("SHOP1.png");
        play.shot("caption-" + std::to_string(language));
        // Exactly one text may come from the list, and the next check says which, so no second
        // language can be on screen.
        EXPECT_THAT(play.texts(), Contains(testing::AnyOfArray(captions)).Times(1));
        EXPECT_THAT(play.texts(), Contains(captions.at(language)));
    }

    // Italian has no caption in the list, so the English one is expected.
    Player italian({.locale = "it"});
    reachShop(italian);
    italian.tapOn("SHOP1.png");
    EXPECT_THAT(italian.texts(), Contains("Play Mini Games"));
}

} // namespace
} // namespace wobbly
