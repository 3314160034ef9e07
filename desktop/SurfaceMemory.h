#pragma once

namespace desktop {

/// What the drawing surface of the current EGL context still holds of the frames shown before, which the renderer
/// is told before each frame. Where the display tells a surface's buffer age, that is asked; otherwise the surface is
/// asked to keep its pixels across a swap, and so holds the last frame shown. Without EGL it holds nothing to count on.
class SurfaceMemory {
public:
    enum class Kind { unknown, nothing, bufferAge, preserved };

    /// Before a frame is drawn: 0 if the surface holds nothing to count on, else how many frames ago what it holds
    /// was shown. A new surface is asked what it offers. A change of age is logged.
    int age();
    /// After a frame was drawn and shown.
    void shown() { holdsFrame_ = true; }
    /// The pixels may be lost, as when the window was resized or uncovered, or the context is new: the next frame
    /// counts on nothing, and the surface is asked again what it offers.
    void forget();

private:
    void learn(void* display, void* surface);
    int currentAge() const;

    void* display_ = nullptr;
    void* surface_ = nullptr;
    Kind kind_ = Kind::unknown;
    bool holdsFrame_ = false;
    int lastAge_ = -1;
};

} // namespace desktop
