/*
 * Builds a fan of five cards from a table and pays the coins of the card that is tapped. `init`
 * adds the cards disabled and then enables the one that `rewardCardOf` names for the current time,
 * so at most one can pay. A tap on it ends the swinging, pays, plays a short show and shrinks the
 * popup away, while the close button removes it at once. Until then a timer keeps calling
 * `HideMore`; both ways out call `KOVPromotion_ShowMoreButton`.
 */
#include "Classes/frame/KOVRewards.h"

#include "Classes/frame/Fonts.h"
#include "Classes/frame/Props.h"
#include "Classes/frame/RewardBurst.h"
#include "Classes/frame/demoClass.h"
#include "engine/audio/Audio.h"

namespace wobbly {
namespace {

struct Card {
    int coins;
    // Where the card's anchor stands, and where the flying amount starts.
    GridPoint foot;
    // The card's angle at rest, to which `StopDaysEffect` returns it.
    float rotation;
    GridPoint fountain;
};

constexpr Card cards[rewardDayCount] = {
    {10, {260, 358}, -40, {210, 448}}, {25, {370, 429}, -20, {341, 517}}, {50, {505, 454}, 0, {507, 551}},
    {100, {644, 429}, 20, {673, 513}}, {150, {770, 358}, 40, {822, 420}},
};

constexpr Prop backdrop{"Complete_PopupBg.png", gridCentre};
// Turned by a quarter, the picture's width runs up the window, so the two scales change places:
// the width takes 320/768 and the height 480/1024.
constexpr Prop board{
    .picture = "Rewards_POPUP.png", .at = {512, 414}, .scale = {gridScale.y, gridScale.x}, .rotation = 90};
/// Behind a translated title, whose red would not read on the dark board.
constexpr Prop ribbon{"reward-ribbon.png", {504, 664}};
constexpr Prop closeButton{"Rewards_CLOSE.png", {874, 709}, 0, evenScale};
// Above the cards and the texts, which are added at z 0.
constexpr int fountainZ = 1000;
constexpr std::string_view tapSound = "other button.mp3";

struct Wording {
    std::string_view title;
    std::string_view day;
    std::string_view hint;
    float hintSize = 40;
};

/// In the order of `Language`, up to English.
constexpr Wording translations[] = {
    {"日常護理獎金", "天", "每天都玩得到\n更大的獎勵 !"},
    {"bonus de soins quotidiens", "jour", "Jouez tous les jours pour obtenir\nplus grand récompense !"},
    {"Tagespflege-Bonus", "Tag", "Spielen Sie jeden Tag, um zu bekommen\ngrößere Belohnung !"},
    {"bono de cuidado diario", "día", "Juega todos los días para conseguir\nrecompensa más grande !"},
    {"бонус ежедневный уход", "день", "Играть каждый день, чтобы получить\nбольше награда !", 30},
    {"일상 관리 보너스", "일", "얻기 위해 매일 플레이\n더 큰 보상 !"},
    {"毎日のケアのボーナス", "日", "取得するために日常の再生\n大きな報酬 !"},
    {"dagelijkse verzorging bonus", "dag", "Speel elke dag om te krijgen\ngroter beloning !"},
    {"مكافأة الرعاية اليومية", "يوم", "تلعب كل يوم للحصول على\nأكبر مكافأة !"},
    {"दैनिक देखभाल बोनस", "दिन", "प्राप्त करने के लिए हर रोज खेलो\nबड़ा इनाम !"},
};
constexpr Wording english{"D a i l y  C a r e  B o n u s", "D a y", "Play everyday to get\nbigger reward !"};

struct Lettering {
    TextStyle title;
    TextStyle day;
    /// Of the day above the middle of its card.
    float dayRise;
    std::string_view hintFont;
};

constexpr float titleWidth = 610;
constexpr float hintWidth = 680;
constexpr float dayWidth = 74;
constexpr Lettering translatedLettering{
    .title = {.font = fonts::babycakes, .size = 50, .color = colors::red, .maxWidth = titleWidth},
    .day = {.font = fonts::cookies, .size = 35, .scale = {1, 1}, .maxWidth = dayWidth},
    .dayRise = gridY(40),
    .hintFont = fonts::babycakes,
};
// The day has no `maxWidth` here, so `dayWidth` limits the translated words only.
constexpr Lettering englishLettering{
    .title = {.font = fonts::plain, .size = 50, .maxWidth = titleWidth},
    .day = {.font = fonts::plain, .size = 50, .scale = evenScale},
    .dayRise = gridY(20),
    .hintFont = fonts::plain,
};
constexpr TextStyle amountStyle{.font = fonts::plain, .size = 50, .scale = evenScale};
constexpr TextStyle flyingAmountStyle{.font = fonts::babycakes, .size = 50, .color = {0, 255, 0}, .scale = {0, 0}};

// `translations` has rows just for the languages before English, so this test also keeps the index
// in `wording` within the table.
bool translated() {
    return game.LanguageID < Language::english;
}

const Wording& wording() {
    return translated() ? translations[static_cast<std::size_t>(game.LanguageID)] : english;
}

const Lettering& lettering() {
    return translated() ? translatedLettering : englishLettering;
}

// The jump has no displacement: the text lands where it started each second, and endless repeats
// do not make it drift.
void addHoppingText(Node& parent, std::string_view text, const TextStyle& style, Vec2 position) {
    addLabel(parent, text, style, position)->run(repeatForever(jumpBy(1, {}, gridY(10), 1)));
}

// The labels and the coin are children of the card, placed by its content size, so they swing and
// scale with it. Index 0 is lettered as day 1 and shows 10 coins.
void letterCard(Node& card, int index) {
    const Size size = card.contentSize();
    addLabel(card, std::string(wording().day) + "\n " + std::to_string(index + 1), lettering().day,
             size.centre() + Vec2{0, lettering().dayRise});
    addProp(card, {"Rewards_DAY_COIN.png", Vec2{size.width / 3, size.height / 6}})->run(repeatForever(rotateBy(1, 60)));
    addLabel(card, std::to_string(cards[index].coins), amountStyle, {size.width / 2 + gridX(15), size.height / 6});
}

} // namespace

void KOVRewards::init() {
    HideMore();
    addButton(*this, backdrop);
    addProp(*this, board);
    if (translated())
        addProp(*this, ribbon);
    addHoppingText(*this, wording().title, lettering().title, grid(504, 659));
    // The button shrinks to 0.7 of its scale in half a second, then grows back during one full
    // turn. It ends each round as it began, so the loop is seamless.
    addButton(*this, closeButton, [this] {
        CloseAction();
    })->run(repeatForever(sequence(scaleTo(0.5, 0.7f * meanScale), together(rotateBy(1, 360), scaleTo(1, meanScale)))));
    for (int index = 0; index < rewardDayCount; ++index)
        addCard(index);
    addHoppingText(*this, wording().hint,
                   {.font = lettering().hintFont, .size = wording().hintSize, .maxWidth = hintWidth}, grid(517, 187));
    DaysEffect();

    // Without a card for today all five stay disabled, and the popup can only be closed.
    if (const auto today = rewardCardOf(CCDate::createWithCurrentTime())) {
        cards_[*today]->setPicture("Rewards_TODAY.png");
        cards_[*today]->setEnabled(true);
    }
    schedule(&KOVRewards::HideMore, 0.2);
}

// The anchor lies near the bottom edge, so the card leans and swings about its foot. It starts
// disabled; `init` enables today's card once all are made.
void KOVRewards::addCard(int index) {
    const Prop prop{.picture = "Rewards_DAY1.png",
                    .at = cards[index].foot,
                    .anchor = {0.5, 0.1},
                    .rotation = cards[index].rotation};
    cards_[index] = addButton(*this, prop, [this, index] { ActionOnDays(index); });
    cards_[index]->setEnabled(false);
    letterCard(*cards_[index], index);
}

// The two turns of 5 degrees cancel out, so each card swings from its own angle in the fan and is
// back there every two seconds.
void KOVRewards::DaysEffect() {
    for (MenuItem* card : cards_)
        card->run(repeatForever(sequence(rotateBy(0.5, -5), delay(0.5), rotateBy(0.5, 5), delay(0.5))));
}

// Stopping can catch a card in mid-swing, so its angle is set again from the table.
void KOVRewards::StopDaysEffect() {
    for (int index = 0; index < rewardDayCount; ++index) {
        cards_[index]->stopActions();
        cards_[index]->setRotation(cards[index].rotation);
    }
}

void KOVRewards::ActionOnDays(int index) {
    const Card& card = cards[index];
    playEffect(tapSound);
    // This must come before the card's own pulse is started below, since it stops all actions on
    // the cards.
    StopDaysEffect();
    // A second tap during the show would pay again.
    cards_[index]->setEnabled(false);
    cards_[index]->run(sequence(scaleTo(0.5, gridScale * 0.8), scaleTo(0.5, gridScale)));
    // Paid at the tap and not at the end of the show, so closing the popup early does not lose the
    // coins.
    EarnCoins(card.coins);

    addParticles(*this, "ParticleCoinTap.plist", card.fountain, fountainZ);
    // Starts at scale 0, pops up in 0.2 seconds, then rises straight to the top of the grid, 768,
    // while it fades.
    addLabel(*this, std::to_string(card.coins), flyingAmountStyle, card.foot)
        ->run(sequence(scaleTo(0.2, gridScale), together(moveTo(1, grid(card.foot.x, 768)), fadeOut(1))));
    scheduleOnce(&KOVRewards::ClosePopup, 1);
}

void KOVRewards::HideMore() {
    demoClass::KOVPromotion_HideMoreButton();
}

void KOVRewards::ClosePopup() {
    // The popup lives on for the 0.3 seconds of shrinking, in which another tick of the timer
    // would undo the call below.
    unschedule(&KOVRewards::HideMore);
    run(sequence(scaleTo(0.3, 0), removeSelf()));
    demoClass::KOVPromotion_ShowMoreButton();
}

void KOVRewards::CloseAction() {
    playEffect(tapSound);
    // What follows the removal uses no member, so it does not matter whether the popup still
    // exists.
    removeFromParent();
    demoClass::KOVPromotion_ShowMoreButton();
}

} // namespace wobbly
