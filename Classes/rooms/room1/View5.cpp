/*
 * Lets two of three paints be dragged to a mixing bucket and then stirred into one colour, which
 * is kept in game.color. The first pour only colours the bucket's layers; the second creates mix_,
 * and that switches the scene over: without it a touch picks up paint buckets, with it a touch
 * stirs. Each stir moves the blend on and turns the bucket's paint. Once the colours are blended,
 * touches end and phase_6 opens after a short pause.
 */
#include "Classes/rooms/room1/View5.h"

#include "Classes/rooms/room1/phase_6.h"
#include "engine/core/Log.h"

namespace wobbly {
namespace {

constexpr Sentence favouriteColour = "O ho this is my faverait color.mp3";

constexpr Prop table[] = {{"View5_table-ipad.png", {744, 384}}, {"brush.png", {924, 485}}};
constexpr Decoration hoppingBrush[] = {{"brush.png", TapEffect::hop, Decoration::noLock}};

constexpr PaintBucket::Setup paints[] = {
    {colors::red,
     {"View5_red-buc.png", {695, 592}, 2},
     {"View5_sadow.png", {679, 584}, 1},
     {"hidden.png", {694, 655}, 0, gridScale * 5}},
    {colors::green,
     {"View5_green-buc.png", {728, 370}, 4},
     {"View5_sadow.png", {711, 365}, 3},
     {"hidden.png", {727, 436}, 0, gridScale * 5}},
    {colors::blue,
     {"View5_blue-buc.png", {845, 170}, 46},
     {"View5_sadow.png", {278, 352}, 5},
     {"hidden.png", {844, 174}, 0, grid(5, 7)}},
};

// Shared by the big bucket, its paint layers and the area that accepts a pour, so that they move
// together.
constexpr GridPoint mixCentre{308, 383};
constexpr Prop pouringArea{"hidden.png", mixCentre, 0, gridScale * 3};

} // namespace

View5::View5()
    : TaskSceneFrame({.task = Task::chair,
                      .background = "View5_bg-ipad.png",
                      .firstSentence = "Mix the color & make color of your choice.mp3"}) {}

void View5::buildProps() {
    addProps(*this, table);
    brush_ = DecorTap(*this, hoppingBrush);
    // Buckets and draggable pieces are added in step, because the number drag_ hands back is used
    // as the index into buckets_: 0 is red, 1 green, 2 blue.
    for (const PaintBucket::Setup& setup : paints) {
        const PaintBucket& bucket = buckets_.emplace_back(*this, setup);
        drag_.add({.node = &bucket.carried(), .target = boxOf(pouringArea), .pickArea = boxOf(setup.pickArea)});
    }
    buildMixingBucket();
}

void View5::buildMixingBucket() {
    addProp(*this, {"View5_big-bucket.png", mixCentre, 7, evenScale});
    backLayer_ = addProp(*this, {"View5_color-back.png", mixCentre, 8, evenScale});
    const Size size = backLayer_->contentSize();
    // The front layer and the handle are children of the back layer, so they turn with it when
    // Change_Color sets its rotation.
    frontLayer_ = backLayer_->add(make<Sprite>("View5_color-front.png"));
    frontLayer_->setPosition(size.centre());
    handle_ = backLayer_->add(make<Sprite>("View5_handle.png"), 10);
    // For a layer of 300 by 300 this gives (80, 280).
    handle_->setPosition(size.extent() * Vec2{0.8, 2.8} / 3);
    handle_->setVisible(false);
}

void View5::touchBegan(const Touch& touch) {
    if (!mix_ && drag_.pick(touch.location))
        playClick();
    brush_.tapFirst(touch.location);
}

void View5::touchMoved(const Touch& touch) {
    if (const auto held = drag_.held())
        carry(*held, touch.location);
    else if (stirrableAt(touch.location))
        stir(touch);
}

void View5::touchEnded(const Touch& touch) {
    if (const auto held = drag_.held()) {
        buckets_[*held].putBack(drag_.homeward(*held));
        drag_.drop();
    } else if (stirrableAt(touch.location)) {
        stirring_.stop();
    }
}

void View5::carry(int number, Vec2 point) {
    const PaintBucket& bucket = buckets_[number];
    bucket.lift();
    if (!drag_.dragTo(point))
        return;
    // Must come before pour, which reads the count of used pieces to tell the first paint from the
    // second.
    drag_.use();
    pour(bucket);
    bucket.putBack(drag_.homeward(number));
}

void View5::pour(const PaintBucket& bucket) {
    bucket.empty();
    frontLayer_->setColor(bucket.paint());
    // The first paint is remembered only as the back layer's colour. Red and then blue leaves the
    // back red and the front blue, and that pair starts the mix.
    if (drag_.usedCount() == 1) {
        backLayer_->setColor(bucket.paint());
    } else {
        mix_.emplace(backLayer_->color(), bucket.paint());
        ThirdBucket();
    }
}

void View5::ThirdBucket() {
    handle_->setVisible(true);
    for (int number = 0; number < std::ssize(buckets_); ++number) {
        // Two of the three buckets are used by now, so this sends off the one left over.
        if (!drag_.piece(number).used)
            buckets_[number].leaveTable();
    }
}

void View5::stir(const Touch& touch) {
    stirring_.start();
    swirl_.turn(backLayer_->position(), touch);
    logDebug("{:f}", static_cast<float>(mix_->back().r));
    Change_Color();
}

void View5::Change_Color() {
    // Tested before the next step, so finishMix stores the blend already on show; the stir that
    // completes it is noticed on the following move.
    if (mix_->blended())
        finishMix();
    mix_->stir();
    backLayer_->setColor(mix_->back());
    frontLayer_->setColor(mix_->front());
    backLayer_->setRotation(static_cast<float>(swirl_.degrees()));
}

void View5::finishMix() {
    // Another move would come through here again and schedule a second change of scene, so touches
    // end first.
    endTouches();
    game.color = mix_->back();
    const bool favourite = mix_->isOf(colors::red, colors::green);
    if (favourite) {
        cue(favouriteColour, 0.2);
        stirring_.stop();
    }
    // Red with green also gets a spoken line, cued after 0.2 seconds, and so the longer wait. For
    // other blends the stirring sound runs on until the scene changes.
    scheduleOnce(&View5::Move_to_nextView, favourite ? 2.5 : 0.5);
}

void View5::Move_to_nextView() {
    stirring_.stop();
    replaceWith(&phase_6::scene);
}

} // namespace wobbly
