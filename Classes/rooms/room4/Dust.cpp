/*
 * Draws the dust at its present opacity, then lowers that by one; the rub that finds 0 reports it
 * gone.
 */
#include "Classes/rooms/room4/Dust.h"

#include "engine/core/Log.h"

namespace wobbly {

Dust::Dust(Node& scene, const Prop& prop, std::string_view logName) : sprite_(addProp(scene, prop)), logName_(logName) {
    sprite_->setOpacity(0);
}

bool Dust::rub() {
    sprite_->setOpacity(alpha_dust);
    if (alpha_dust == 0)
        return true;
    --alpha_dust;
    logDebug("{}{}", logName_, alpha_dust);
    return false;
}

} // namespace wobbly
