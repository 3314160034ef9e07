/*
 * Lays out four tool sets from a table and keeps an Offer for each, holding the sprites that
 * change when the set is bought. A press tries to buy: success refreshes all the offers from the
 * purchase state, failure opens the not-enough-coins popup. No ownership is stored here;
 * CheckInApp() asks for it each time. Both ways out, close button and back key, go through
 * leaveShop().
 */
#include "Classes/screens/shop/ShopScreenTools.h"

#include "Classes/frame/Fonts.h"
#include "Classes/frame/TouchLog.h"
#include "Classes/frame/demoClass.h"
#include "Classes/screens/CustomInApp.h"
#include "Classes/screens/shop/Shop_Level.h"

namespace wobbly {

// The two function pointers tie a row to its own purchase, so that one code path serves every set.
// A true from buy counts as bought.
struct ShopScreenTools::ToolSet {
    std::string_view picture;
    GridPoint at;
    int price;
    bool (*owned)();
    bool (*buy)(int cost);
};

namespace {

// Has to outlive the shop: the buttons hold references to these rows and the offers hold pointers
// to them.
constexpr ShopScreenTools::ToolSet toolSets[] = {
    {"SHOP1.png", {360, 500}, 150, CustomInApp::checkInApp1, CustomInApp::PurchaseInApp1},
    {"SHOP2.png", {660, 500}, 250, CustomInApp::checkInApp2, CustomInApp::PurchaseInApp2},
    {"SHOP3.png", {360, 300}, 350, CustomInApp::checkInApp3, CustomInApp::PurchaseInApp3},
    {"SHOP4.png", {660, 300}, 450, CustomInApp::checkInApp4, CustomInApp::PurchaseInApp4},
};

constexpr std::string_view coinPlate = "Coin_Tools_coin.png";
constexpr TextStyle priceStyle{.font = fonts::rounded, .size = 35, .scale = {1, 1}};
constexpr int ownedOpacity = 150;
constexpr int notEnoughCoinsZ = 1000001;

/// The price and its plate are placed from the first third of a box's top edge.
Vec2 topThird(const Node& node) {
    // A box 300 wide and 240 high gives (100, 240).
    return {node.box().width() / 3, node.box().height()};
}

// Brings back the button that buildStall() hid, and clears the flag that Shop_Level sets on the
// way to the mini-games.
void leaveShop() {
    demoClass::KOVPromotion_ShowMoreButton();
    game.isComeFromToolsShopScreen = false;
}

} // namespace

ShopScreenTools::ShopScreenTools() : Stall(game.isShopScreenOpen) {}

void ShopScreenTools::init() {
    buildStall({.stall = gridCentre, .coinPlate = {coinPlate, {506, 670}}, .balance = {520, 670}},
               [this] { closePressed(); });
    Menu* shelf = add(make<Menu>());
    for (const ToolSet& set : toolSets)
        addOffer(*shelf, set);
    // Must follow the loop, as it walks offers_. It also hides the ticks of sets not yet owned,
    // which addOffer() leaves showing.
    CheckInApp();
}

void ShopScreenTools::addOffer(Menu& shelf, const ToolSet& set) {
    MenuItem* card = shelf.add(make<MenuItem>(set.picture, [this, &set] { JustClicked(set); }));
    card->setPosition(set.at);
    card->setScale(gridScale);
    Sprite* plate = addProp(*card, {coinPlate, topThird(*card) + grid(120, -100), 0, {1, 1}});
    // The label is the card's child, like the plate, but its place is worked out from the plate's
    // box.
    Label* price = addLabel(*card, std::to_string(set.price), priceStyle, topThird(*plate) + grid(70, -110));
    offers_.push_back({&set, card, plate, price, addProp(*this, {"right.png", set.at})});
}

void ShopScreenTools::JustClicked(const ToolSet& set) {
    playClick();
    if (set.buy(set.price))
        CheckInApp();
    else
        game.shoplevel = add(Shop_Level::create(), notEnoughCoinsZ);
}

void ShopScreenTools::CheckInApp() {
    for (const Offer& offer : offers_) {
        const bool owned = offer.set->owned();
        offer.tick->setVisible(owned);
        offer.pricePlate->setVisible(!owned);
        offer.price->setVisible(!owned);
        // An owned card takes no more presses, so a set cannot be paid for twice from here. The
        // opacity is only ever lowered, since nothing in the shop takes a set away.
        offer.card->setEnabled(!owned);
        if (owned)
            offer.card->setOpacity(ownedOpacity);
    }
}

void ShopScreenTools::closePressed() {
    leaveShop();
    playClick();
    closeAfter(scaleTo(0.5, 0));
}

void ShopScreenTools::ccTouchesBegan(const Touch& touch) {
    logTouch(touch);
}

// Closes at once, without the click and the half-second shrinking of the close button.
void ShopScreenTools::backKey() {
    leaveShop();
    close();
}

} // namespace wobbly
