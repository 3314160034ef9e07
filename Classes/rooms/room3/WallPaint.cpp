/*
 * Lets the child paint or rub out the wall with a roller that runs ahead of a hidden brush.
 * Picking a tin or the eraser loads the brush and sends the panel away, roll draws while the
 * finger moves, and lift brings the panel back. The erasing flag steers all of this: it sets the
 * blend, turns detection off and keeps the tool in use after the finger lifts. Coverage is judged
 * by the detectors that the paint has met.
 */
#include "Classes/rooms/room3/WallPaint.h"

#include "Classes/rooms/room3/WallCement.h"

#include <utility>

namespace wobbly {
namespace {

constexpr Sentence keepGoing = "It needs repairing.mp3";
constexpr Sentence praise = "it looks Awesome.mp3";
// Out of the 63 detectors, 45 are enough, about 71 percent, so the child need not reach every
// corner.
constexpr int detectorsForPraise = 45;

struct Tin {
    std::string_view picture;
    float y;
    Color paint;
};
constexpr Tin tins[] = {
    {"view15_color1.png", 140, {255, 0, 255}},
    {"view15_color2.png", 260, colors::green},
    {"view15_color3.png", 400, colors::red},
    {"view15_color4.png", 530, colors::blue},
};
constexpr float awayX = -250;
constexpr int panelZ = 10;

/// The bay in the wallpaper, 750 x 600 on the grid, cut down to whole points.
constexpr Size baySize{static_cast<int>(gridX(750)), static_cast<int>(gridY(600))};
constexpr GridPoint bayCentre{516, 475};
/// The plaster shows through the paint, which would otherwise be one flat, glaring field.
constexpr int paintOpacity = 145;
/// From the finger in the window to the brush on the bay's sheet. On the screen that is under the roller's sleeve.
constexpr Vec2 fingerToBrush = grid(-100, -100);

} // namespace

void WallPaint::build() {
    canvas_ = PaintCanvas(scene_, {.tip = {.picture = "White_Dot.png", .scale = gridScale * 1.5},
                                   .z = wallZ,
                                   .turnsTip = false,
                                   .size = baySize,
                                   .centre = bayCentre});
    canvas_.tip().setPosition(grid(500, 700));
    canvas_.tip().setColor(colors::red);
    canvas_.sheet().setOpacity(paintOpacity);
    addProp(scene_, {"view15_trim.png", bayCentre, wallZ});
    addWallDetectors(canvas_);
    set_panel();
}

void WallPaint::set_panel() {
    panel_ = addProp(scene_, {"view15_panel.png", {awayX, 400}, panelZ});
    for (const Tin& tin : tins)
        tins_.push_back(addProp(scene_, {tin.picture, {awayX, tin.y}, panelZ}));
    eraser_ = addProp(scene_, {"view15_eraser.png", {awayX, 660}, panelZ});
    roller_ = addProp(scene_, {"view15_use-roler-01.png", {awayX, 660}, panelZ});
}

void WallPaint::panel_move() const {
    slidePanel(Side::in);
}

void WallPaint::panel_move_out() const {
    slidePanel(Side::out);
}

void WallPaint::slidePanel(Side side) const {
    // Only x changes; each part keeps its own height. The tins stop at 60 and the eraser at 70,
    // while the panel stops at 0.
    const auto slide = [side](Node& part, float inX) {
        part.runAlone(swoopTo(0.5, {gridX(side == Side::in ? inX : awayX), part.position().y}));
    };
    slide(*panel_, 0);
    for (Sprite* tin : tins_)
        slide(*tin, 60);
    slide(*eraser_, 70);
}

bool WallPaint::pick(Vec2 point) {
    // The sprites were added in the order of the table, so one index finds both the tin and its
    // paint.
    for (std::size_t i = 0; i < tins_.size(); ++i) {
        if (tins_[i]->contains(point)) {
            playEffect("colour tap.mp3");
            erasing_ = false;
            load(tins[i].paint);
            return true;
        }
    }
    if (!eraser_->contains(point))
        return false;
    playClick();
    erasing_ = true;
    load(colors::blue);
    return true;
}

void WallPaint::load(Color color) {
    // Strokes of the eraser must not count as painted wall.
    canvas_.setDetecting(!erasing_);
    Sprite& brush = canvas_.tip();
    // The blend changes before the dab below and the colour after it. Going from red to green, the
    // dab is red; going to the eraser, it already erases.
    brush.setBlend(erasing_ ? blends::erase : blends::normal);
    // It dabs once where the last stroke ended, before it takes the new colour.
    canvas_.sheet().stamp(brush);
    brush.setColor(color);
    panel_move_out();
}

void WallPaint::roll(const Touch& touch) {
    // True only for the first move of a stroke, until lift resets the flag. Sound and sentence
    // therefore start once per stroke, and not at all for a tap without a move.
    if (!std::exchange(rolling_, true)) {
        squelching_.start();
        if (!erasing_)
            scene_.cue(keepGoing, 3);
    }
    roller_->setPosition(touch.location);
    // Each move is a short stroke of its own, from the last finger position to the new one. A
    // finger going from (500, 400) to (520, 400) on the grid draws from (400, 300) to (420, 300).
    canvas_.beginStroke(touch.previous + fingerToBrush);
    canvas_.strokeTo(touch.location + fingerToBrush);
    canvas_.stampAt(touch.location + fingerToBrush);
    if (!erasing_ && covered()) {
        scene_.cue(praise, 1);
        squelching_.stop();
    }
}

void WallPaint::lift() {
    rolling_ = false;
    squelching_.stop();
    if (!erasing_)
        park(*roller_);
    panel_move();
}

// Unlike lift, this leaves the panel where it is, for when the painting is over.
void WallPaint::putAway() {
    squelching_.stop();
    park(*roller_);
}

bool WallPaint::covered() const {
    return canvas_.detectorsMet() >= detectorsForPraise;
}

} // namespace wobbly
