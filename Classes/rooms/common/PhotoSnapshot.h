#pragma once

#include "Classes/frame/GlobalGameState.h"
#include "engine/scene/Sprite.h"

#include <initializer_list>

namespace wobbly {

/// A picture of the child's painting, kept in the writable directory for the house to show.
class PhotoSnapshot {
public:
    constexpr PhotoSnapshot(std::string_view fileName, Task task) : fileName_(fileName), task_(task) {}

    /// Draws the nodes as they stand into a window-sized PNG, and marks the task done, saved or not.
    void photoSave(std::initializer_list<Node*> nodes) const;
    /// The picture, as large as the window; null if it was not saved or cannot be read.
    Ptr<Sprite> load() const;

private:
    std::string_view fileName_;
    Task task_;
};

inline constexpr PhotoSnapshot cupboardPhoto{"Image_Save1.png", Task::cupboard};
inline constexpr PhotoSnapshot doorPhoto{"Image_Save2.png", Task::door};

} // namespace wobbly
