#pragma once

#include "Classes/rooms/common/DecorTap.h"

namespace wobbly {

/// The furnishings of the room in which the chair is mended and later painted.
struct ChairRoom {
    enum class Job { mending, painting };

    static constexpr std::string_view background = "View4_bg-ipad.png";

    ChairRoom() = default;
    ChairRoom(TaskSceneFrame& scene, Job job);

    DecorTap furniture;
    /// The nails, nuts and screws that lie about.
    DecorTap floorPieces;
};

} // namespace wobbly
