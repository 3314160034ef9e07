#pragma once

#include "engine/graphics/Texture.h"

#include <map>
#include <set>

namespace engine {

/// Pictures by resource name or absolute path, each loaded once.
class TextureCache {
public:
    /// Null if the picture is missing or broken, which is reported.
    TexturePtr get(std::string_view name);

    /// Lets go of the pictures that nothing shows. The director does this at every change of scene.
    void dropUnused();
    /// Lets the GPU's copy go of every picture but these, the ones that the scene on show holds. A scene beneath it
    /// is not drawn; its pictures are read again when it comes back. The director does this at every change of scene.
    void unloadAllBut(const std::set<const Texture*>& shown);
    /// The next `get` of any picture reads its file again; sprites keep what they have.
    void clear() { textures_.clear(); }

private:
    std::map<std::string, TexturePtr, std::less<>> textures_;
};

TextureCache& textures();

} // namespace engine
