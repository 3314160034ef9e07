#pragma once

namespace rehearse {

/// An OpenGL ES 2 context that needs no display, current for as long as it lives.
class OffscreenContext {
public:
    /// Throws if the machine cannot give one.
    OffscreenContext(int width, int height);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* display_;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

} // namespace rehearse
