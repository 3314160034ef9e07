#pragma once

#include "engine/scene/Scene.h"

namespace wobbly {

/// A new title screen, for start-up and the language popup. It is defined with the screens, which the frame does not
/// know.
engine::Ptr<engine::Scene> titleScene();

} // namespace wobbly
