#pragma once

namespace desktop {

/// Without a sound device ALSA prints eight lines of its search for one before the game says in one that it runs
/// silent. From here on ALSA prints nothing; SDL's reason is in the game's line. Does nothing without ALSA.
void silenceAlsa();

} // namespace desktop
