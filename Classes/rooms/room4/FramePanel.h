#pragma once

#include "Classes/frame/Props.h"
#include "Classes/rooms/common/DragToTarget.h"

namespace wobbly {

/// Five small frames on a panel at the left edge. A drag from one of them brings out its big picture.
class FramePanel {
public:
    /// Builds the panel out of sight; a picture is hung when it covers `screw`.
    void set_frame(Node& scene, Vec2 screw);
    void set_frame_in() const { slideTo(44, 82); }

    void choose(Vec2 point);
    /// Returns the frame's number, 1 to 5, if this move hangs it.
    std::optional<int> dragTo(Vec2 point);
    void letGo();

private:
    void set_frame_out() const;
    void slideTo(float panelX, float framesX) const;

    Sprite* panel_ = nullptr;
    std::vector<Sprite*> smallFrames_;
    DragToTarget pictures_{{.heldZ = 10}};
};

} // namespace wobbly
