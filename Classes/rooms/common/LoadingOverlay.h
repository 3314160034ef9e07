#pragma once

#include "Classes/frame/Grid.h"
#include "engine/scene/Node.h"

namespace wobbly {

/// The cover under which a scene leaves: the logo among turning gears. It waits out of sight and takes no touches.
class LoadingOverlay final : public Node {
public:
    void cover() { setPosition({}); }

private:
    void init() override;
};

} // namespace wobbly
