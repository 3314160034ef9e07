/*
 * Draws into a sprite's own texture by redirecting the renderer for the length of one call, and
 * reads the result back scaled from screen density to points.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

/// Points the renderer at a texture for as long as it lives.
class DrawingInto {
public:
    DrawingInto(const TexturePtr& target, Channels channels) : outer_(renderer().target()) {
        renderer().setTarget(target);
        renderer().setChannels(channels);
    }
    // Returning to the remembered target, not to the screen, lets a stamp happen while another
    // texture is being drawn.
    ~DrawingInto() {
        renderer().setChannels(Channels::all);
        renderer().setTarget(outer_);
    }

private:
    TexturePtr outer_;
};

} // namespace

RenderTexture::RenderTexture(Size size) : Sprite(renderer().makeTarget(size)) {}

void RenderTexture::stamp(Node& node, Channels channels) {
    // Must be a named object: a temporary would end the redirection before the visit.
    const DrawingInto scope(texture(), channels);
    node.visit();
}

void RenderTexture::clear(Color color) {
    const DrawingInto scope(texture(), Channels::all);
    renderer().clear(color);
}

Image RenderTexture::readBack() const {
    return renderer().read(texture()).resized(static_cast<int>(contentSize().width),
                                              static_cast<int>(contentSize().height));
}

} // namespace engine
