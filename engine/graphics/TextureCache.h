#pragma once

#include "engine/graphics/Texture.h"

#include <map>
#include <set>
#include <vector>

namespace engine {

/// Pictures by resource name or absolute path, each loaded once. The pictures asked for before the first frame, which
/// the start waits for, are decoded on workers meanwhile; later ones are decoded when first drawn, one at a time, as
/// decoding a whole scene's ahead would hold all of its pixels at once.
class TextureCache {
public:
    /// Null if the picture is missing or broken, which is reported.
    TexturePtr get(std::string_view name);

    /// Lets go of the pixels decoded ahead for pictures that were not drawn in the frame after the one that asked, so
    /// that a picture that never comes on screen holds no memory. The director does this at the start of every frame.
    void forgetUndrawn();

    /// Lets go of the pictures that nothing shows. The director does this at every change of scene.
    void dropUnused();
    /// Lets the GPU's copy go of every picture but these, the ones that the scene on show holds. A scene beneath it
    /// is not drawn; its pictures are read again when it comes back. The director does this at every change of scene.
    void unloadAllBut(const std::set<const Texture*>& shown);
    /// The next `get` of any picture reads its file again; sprites keep what they have.
    void clear() { textures_.clear(); }

private:
    TexturePtr load(const std::string& name);

    std::map<std::string, TexturePtr, std::less<>> textures_;
    /// Decoded ahead since the last `forgetUndrawn`, and before that.
    std::vector<std::weak_ptr<Texture>> askedNow_;
    std::vector<std::weak_ptr<Texture>> askedBefore_;
    int framesBegun_ = 0;
};

TextureCache& textures();

} // namespace engine
