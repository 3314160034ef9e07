#pragma once

#include "Classes/rooms/common/PaintCanvas.h"
#include "Classes/rooms/common/TaskSceneFrame.h"
#include "engine/audio/Audio.h"

namespace wobbly {

/// The roller, and the panel from which the child drags a colour, or the eraser, onto the wall.
class WallPaint {
public:
    /// Of the paint, and of the room round it.
    static constexpr int wallZ = 5;

    explicit WallPaint(TaskSceneFrame& scene) : scene_(scene) {}

    void build();
    void panel_move() const;

    /// Loads the roller from the button under the point. Returns whether there was one.
    bool pick(Vec2 point);
    /// The eraser stays in hand from stroke to stroke; a colour lasts for one.
    bool erasing() const { return erasing_; }
    void roll(const Touch& touch);
    void lift();
    void putAway();

    /// Enough of the wall has been painted.
    bool covered() const;

private:
    enum class Side { in, out };

    void set_panel();
    void panel_move_out() const;
    void slidePanel(Side side) const;
    void load(Color color);

    TaskSceneFrame& scene_;
    PaintCanvas canvas_;
    Sprite* panel_ = nullptr;
    std::vector<Sprite*> tins_;
    Sprite* eraser_ = nullptr;
    Sprite* roller_ = nullptr;
    bool erasing_ = false;
    bool rolling_ = false;
    LoopingSound squelching_{"colore wall.mp3"};
};

} // namespace wobbly
