#pragma once

#include "Classes/rooms/common/PaintCanvas.h"
#include "Classes/rooms/common/ScrollChoicePanel.h"
#include "Classes/rooms/common/SwingNextButton.h"
#include "Classes/rooms/common/TaskSceneFrame.h"
#include "engine/audio/Audio.h"

#include <optional>

namespace wobbly {

/// The fitted door as a canvas. A brush is drawn out of the palette, paints, and goes back when the finger lifts.
class DoorPainting {
public:
    /// The fitted door gives its shape to the paint, and a copy takes its place. `onNext` is the next button's.
    DoorPainting(TaskSceneFrame& scene, Sprite& room, Sprite& fittedDoor, std::function<void()> onNext);

    void beginStroke(Vec2 point);
    void paint(const Touch& touch);
    /// If a brush is held it goes back, and the next button comes down.
    void endStroke();

    void photoSave();
    /// The palette and the next button leave for good.
    void close();

private:
    void buildCanvas(Sprite& room, Sprite& fittedDoor);
    void mainpanelmove(int brush);
    void putBrushBack();

    TaskSceneFrame& scene_;
    ScrollChoicePanel* palette_ = nullptr;
    SwingNextButton next_;
    Sprite* doorCopy_ = nullptr;
    PaintCanvas canvas_;
    /// They stay above the paint.
    std::vector<Sprite*> fittings_;
    std::optional<int> heldBrush_;
    /// The held brush, once it has left the palette.
    Sprite* brush_ = nullptr;
    bool strokeBegun_ = false;
    LoopingSound brushing_{"paint down.mp3"};
};

} // namespace wobbly
