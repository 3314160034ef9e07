#pragma once

#include "tests/support/Player.h"

namespace wobbly {

/// What is amiss, of the things that must hold after every frame whatever the hands do. Empty if all is well.
std::string findFault(const Player& play);

} // namespace wobbly
