#pragma once

#include "Classes/frame/Grid.h"
#include "engine/scene/Node.h"

namespace wobbly {

/// The cover under which a scene leaves: the logo among turning gears. It waits out of sight and takes no touches.
class LoadingOverlay final : public Node {
public:
    /// Puts it into a scene, and tells the host the language of the popups that it shows over the scene.
    static LoadingOverlay* addTo(Node& scene, int z);

    void cover() { setPosition({}); }

private:
    void init() override;
};

} // namespace wobbly
