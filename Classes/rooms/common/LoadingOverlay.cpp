#include "Classes/rooms/common/LoadingOverlay.h"

#include "Classes/frame/Emblem.h"

namespace wobbly {

void LoadingOverlay::init() {
    park(*this);
    addProp(*this, {"Loading_bg-ipad.png", gridCentre});
    Emblem emblem;
    emblem.build(*this, 414);
    emblem.turnGears();
    emblem.rockTools();
}

} // namespace wobbly
