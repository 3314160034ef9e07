#pragma once

#include "Classes/screens/house/House.h"

namespace wobbly {

/// A room's first showing: the family takes its places, and what the child has not mended yet breaks.
/// `crash` is run as the first thing falls, in the three rooms where that is loud.
void Allactions(House& house, Room room, const Action& crash);

} // namespace wobbly
