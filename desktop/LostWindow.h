#pragma once

namespace desktop {

// Under X, a request that names a window destroyed from outside ends the program with an error. These two make a lost
// window end the game as closing it does, with a quit event.

/// Before SDL's video starts, so that SDL's own handler of X errors passes them on to this one.
void watchForLostWindow();
/// Once the window is made, on the thread whose OpenGL context it holds. Does nothing but under X.
void quitWhenLost();

} // namespace desktop
