#pragma once

#include "engine/graphics/Texture.h"

#include <map>

namespace engine {

/// Pictures by resource name or absolute path, each loaded once.
class TextureCache {
public:
    /// Null if the picture is missing or broken, which is reported.
    TexturePtr get(std::string_view name);

    /// Lets go of the pictures that nothing shows. The director does this at every change of scene.
    void dropUnused();
    /// The next `get` of any picture reads its file again; sprites keep what they have.
    void clear() { textures_.clear(); }

private:
    std::map<std::string, TexturePtr, std::less<>> textures_;
};

TextureCache& textures();

} // namespace engine
