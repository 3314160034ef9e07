/*
 * Builds the loading cover parked out of sight with its emblem already moving, so that showing it
 * later takes no more than a change of position.
 */
#include "Classes/rooms/common/LoadingOverlay.h"

#include "Classes/frame/Emblem.h"
#include "Classes/frame/GlobalGameState.h"
#include "Classes/frame/demoClass.h"

namespace wobbly {

LoadingOverlay* LoadingOverlay::addTo(Node& scene, int z) {
    LoadingOverlay* overlay = scene.add(make<LoadingOverlay>(), z);
    demoClass::setPopupLanguage(game.LanguageID);
    return overlay;
}

void LoadingOverlay::init() {
    park(*this);
    addProp(*this, {"Loading_bg-ipad.png", gridCentre});
    Emblem emblem;
    emblem.build(*this, 414);
    emblem.turnGears();
    emblem.rockTools();
}

} // namespace wobbly
