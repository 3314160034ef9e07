#pragma once

#include "Classes/frame/GlobalGameState.h"
#include "engine/audio/Audio.h"

namespace wobbly {

/// Sets both volumes as `sound_flag` has it. The music stays well under the voice.
inline void applySoundFlag() {
    audio().setMusicVolume(game.sound_flag ? 0.3f : 0);
    audio().setEffectsVolume(game.sound_flag ? 1 : 0);
}

} // namespace wobbly
