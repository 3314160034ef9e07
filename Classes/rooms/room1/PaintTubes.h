#pragma once

#include "Classes/rooms/common/ScrollChoicePanel.h"

#include <optional>

namespace wobbly {

/// The cupboard task's strip: an eraser and six tubes of paint. The chosen tube is open and sticks out.
class PaintTubes {
public:
    /// Gets the paint, or nothing for the eraser.
    using OnChoice = std::function<void(std::optional<Color> paint)>;

    PaintTubes(Node& scene, OnChoice onChoice);
    // The strip calls back into this object.
    PaintTubes(const PaintTubes&) = delete;
    PaintTubes& operator=(const PaintTubes&) = delete;

    void dismiss() const { strip_->dismiss(); }

private:
    void set_panel_object();
    void choose(int choice) const;
    void object_pos(Vec2 place) const;
    void object_sprite_change() const;

    OnChoice onChoice_;
    ScrollChoicePanel* strip_;
    std::vector<MenuItem*> tubes_;
};

} // namespace wobbly
