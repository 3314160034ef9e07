/*
 * Moves fourteen items between the strip and the aquarium. A button press only notes its item;
 * take() then turns that into a hold, dragTo() swaps the button for the picture, and drop() either
 * sinks the item into the water or sends it back to its button. A fish that has sunk begins to
 * swim and reports through onSwim_. Item numbers start at 1, while the indices of items_ and fish_
 * start at 0. build() must come before the other calls.
 */
#include "Classes/rooms/room4/TankStock.h"

#include "Classes/frame/RewardBurst.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace wobbly {
namespace {

constexpr Sentence firstPickRemark = "Let's please them in the aquarium.mp3";
constexpr Sentence ornamentRemark = "I love the aquarium & the fishes.mp3";
constexpr Sentence fishRemark = "The fishes will be happy.mp3";
constexpr int remarkableOrnaments[] = {7, 9, 11, 13};
constexpr int remarkableFish[] = {2, 5};

constexpr ScrollChoicePanel::Setup strip{.x = -20,
                                         .contentHeight = 2000,
                                         .panelPicture = "view_20_panel.png",
                                         .panelAt = {-90, 25},
                                         .choicePictures = "view_20_object-{}.png",
                                         .choices = 14,
                                         .lowestSlot = {90, 160},
                                         .slideFromY = -1800};

constexpr int itemZ = 20;
constexpr int sparkleZ = 100;
/// Heights on the grid: an item comes to rest up to its spread above the lowest.
constexpr float lowestRest = 120;
constexpr float fishSpread = 200;
constexpr float ornamentSpread = 30;
constexpr Rect dropZone = gridRect(200, 45, 1000, 420);
constexpr std::string_view splash = "fish jump 1.mp3";

bool isFish(int item) {
    return item <= Fish::kinds;
}

// The spread is scaled by a share: a swing of 0 gives 0.5, so a fish rests at 120 + 200 * 0.5 =
// 220 and an ornament at 120 + 30 * 0.5 = 135.
Action sink(double seconds, float x, float spread) {
    const float share = (dice().swing() + 1) / 2;
    return eased(Ease::backIn, moveTo(seconds, {x, gridY(lowestRest + spread * share)}));
}

void sparkle(Node& scene, const Node& item) {
    RewardBurst::placed(scene, item.position(), sparkleZ, 0.8f);
}

} // namespace

void TankStock::build(TaskSceneFrame& scene, std::function<void()> onSwim) {
    scene_ = &scene;
    onSwim_ = std::move(onSwim);
    panel_ =
        scene.add(make<ScrollChoicePanel>(strip, [this](int item) { pressed_ = item; }), ScrollChoicePanel::layerZ);
    panel_->scrollautomatic();
    set_panel_object();
}

void TankStock::set_panel_object() {
    for (int item = 1; item <= strip.choices; ++item) {
        const std::string name = fmt::format("view_20_use_object-{}.png", item);
        // The fish have the lowest numbers and are built first, so fish_[item - 1] is the fish of
        // that item.
        Sprite* sprite = isFish(item) ? fish_.emplace_back(scene_->add(make<Fish>(name, item), itemZ))
                                      : scene_->add(make<Sprite>(name), itemZ);
        sprite->setScale(gridScale);
        park(*sprite);
        // What misses the tank falls to where the buttons came from, far below the screen.
        items_.add({.node = sprite, .target = dropZone, .home = panel_->slot(item).position()});
    }
}

void TankStock::take(Vec2 point) {
    // Cleared even if another item is held, so that a second finger's press doesn't carry over to
    // a later touch.
    const std::optional<int> pressed = std::exchange(pressed_, std::nullopt);
    if (items_.held())
        return;
    heldFromPanel_ = pressed.has_value();
    if (pressed) {
        items_.hold(*pressed - 1);
        if (!std::exchange(pickedBefore_, true))
            scene_->cue(firstPickRemark, 1);
    } else if (!items_.pick(point)) {
        return;
    }
    playClick();
}

void TankStock::dragTo(Vec2 point) {
    const std::optional<int> index = items_.held();
    // An item from the strip stays on its button until the finger passes the left edge of the drop
    // zone; one from the tank follows at once.
    if (!index || (heldFromPanel_ && point.x <= dropZone.left))
        return;
    // A fish would otherwise go on swimming under the finger.
    halt(*index + 1);
    showButton(*index + 1, false);
    items_.dragTo(point);
}

void TankStock::drop(Vec2 point) {
    const std::optional<int> index = items_.held();
    if (!index)
        return;
    const int item = *index + 1;
    items_.drop();
    halt(item);
    // An item that never left its button stays there, wherever another finger lifts.
    if (!dropZone.contains(point) || panel_->button(item).visible())
        sendBack(item);
    else if (isFish(item))
        dropFish(item, point.x);
    else
        dropOrnament(item, point.x);
}

void TankStock::close() {
    // A zero point is outside the drop zone, so a held item goes back to the strip.
    drop({});
    panel_->dismiss();
}

void TankStock::freeze() {
    for (int item = 1; item <= strip.choices; ++item)
        halt(item);
}

void TankStock::halt(int item) {
    // stopSwimming() also clears the flag that allFishSwim() reads, so a caught or frozen fish
    // holds up the feeding.
    if (isFish(item))
        fish_[item - 1]->stopSwimming();
    else
        picture(item).stopActions();
}

void TankStock::showButton(int item, bool shown) const {
    panel_->button(item).setEnabled(shown);
    panel_->button(item).setVisible(shown);
}

void TankStock::dropFish(int item, float x) {
    // Swimming starts only when the sinking ends. A catch before that stops the sequence, and the
    // call with it.
    picture(item).run(sequence(sink(0.5, x, fishSpread), call([this, item] { set_animation(item); })));
    playEffect(splash);
}

void TankStock::dropOrnament(int item, float x) {
    picture(item).run(sink(heldFromPanel_ ? 0.5 : 0.2, x, ornamentSpread));
    sparkle(*scene_, picture(item));
    playEffect(splash);
    if (std::ranges::count(remarkableOrnaments, item) > 0)
        scene_->cue(ornamentRemark, 1);
}

void TankStock::sendBack(int item) {
    if (!heldFromPanel_) {
        const Vec2 home = items_.piece(item - 1).home.value_or(Vec2{});
        logDebug("get_button_POSX touches_2=={:f}", home.x);
        logDebug("get_button_POSY touches_2=={:f}", home.y);
    }
    // The button reappears only after the picture has flown home and been parked, so the item
    // isn't shown in two places.
    picture(item).run(sequence(items_.homeward(item - 1), call([this, item] {
                                   park(picture(item));
                                   showButton(item, true);
                               })));
}

void TankStock::set_animation(int item) {
    fish_[item - 1]->swim();
    sparkle(*scene_, picture(item));
    onSwim_();
    if (std::ranges::count(remarkableFish, item) > 0)
        scene_->cue(fishRemark, 0.5);
}

bool TankStock::allFishSwim() const {
    // With no fish built yet this would be true.
    return std::ranges::all_of(fish_, &Fish::swimming);
}

Fish& TankStock::randomFish() const {
    return *fish_[dice().below(Fish::kinds)];
}

} // namespace wobbly
