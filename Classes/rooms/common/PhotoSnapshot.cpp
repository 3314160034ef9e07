/*
 * Stamps nodes into a window-sized texture and writes it as a PNG, then reads that file back as a
 * sprite. The two halves share the file name and the game's list of unsaved pictures, which keeps
 * a failed save from being loaded.
 */
#include "Classes/rooms/common/PhotoSnapshot.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/RenderTexture.h"

#include <algorithm>

namespace wobbly {

void PhotoSnapshot::photoSave(std::initializer_list<Node*> nodes) const {
    // Otherwise load could be given a texture cached from an earlier photo of the same name.
    textures().clear();
    const auto photo = make<RenderTexture>(window);
    for (Node* node : nodes)
        photo->stamp(*node);

    const std::string path = files().writablePath(fileName_);
    logDebug("{}", path);
    // Cleared before each try, so a success lifts an old failure and a repeated failure is not
    // listed twice.
    std::erase(game.unsavedPictures, fileName_);
    if (photo->readBack().savePng(path)) {
        logDebug("Image Captured Successfully");
    } else {
        logWarning("cannot save {}", path);
        game.unsavedPictures.emplace_back(fileName_);
    }
    game.progress(task_) = Progress::finished;
}

Ptr<Sprite> PhotoSnapshot::load() const {
    // After a failed save, an older picture may still lie under this name.
    if (std::ranges::count(game.unsavedPictures, fileName_) > 0)
        return nullptr;
    const TexturePtr picture = textures().get(files().writablePath(fileName_));
    return picture ? make<Sprite>(picture) : nullptr;
}

} // namespace wobbly
