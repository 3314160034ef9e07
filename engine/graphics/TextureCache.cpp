/*
 * Hands out shared textures by name, reading a picture's file at first only for its size. The
 * pixels come later from a source that reads and decodes the file again; until forgetUndrawn is
 * first called, a decode of the bytes already read also starts on a worker.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/core/Files.h"
#include "engine/core/WorkerPool.h"

#include <utility>

namespace engine {
namespace {

constexpr std::string_view broken = "not a whole PNG";

Image decode(const std::string& name) {
    const auto bytes = files().read(name);
    auto image = bytes ? Image::decodePng(*bytes) : std::nullopt;
    if (!image)
        files().reportMissing(name, broken);
    return std::move(image).value_or(Image());
}

/// A broken picture comes out empty here, and is decoded and reported again by its source when it is uploaded.
Picture decodeAway(const std::string& bytes) {
    return Picture(Image::decodePng(bytes).value_or(Image()));
}

} // namespace

TexturePtr TextureCache::get(std::string_view name) {
    if (const auto known = textures_.find(name); known != textures_.end())
        return known->second;
    // A null is kept too, so a missing picture is not read and reported again at each get.
    return textures_.emplace(name, load(std::string(name))).first->second;
}

TexturePtr TextureCache::load(const std::string& name) {
    auto bytes = files().read(name);
    const auto size = bytes ? pngContentSize(*bytes) : std::nullopt;
    if (!size) {
        files().reportMissing(name, broken);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(name, *size, [name] { return decode(name); });
    if (framesBegun_ == 0) {
        texture->expect(workers().run([bytes = std::move(*bytes)] { return decodeAway(bytes); }));
        askedNow_.push_back(texture);
    }
    return texture;
}

void TextureCache::forgetUndrawn() {
    ++framesBegun_;
    for (const auto& asked : askedBefore_) {
        if (const TexturePtr texture = asked.lock())
            texture->forgetExpected();
    }
    // A picture asked for before the first call is listed here by that call and let go by the
    // second.
    askedBefore_ = std::exchange(askedNow_, {});
}

void TextureCache::dropUnused() {
    // One reference is the map's own. A null entry counts zero and goes as well, so its file is
    // tried again at the next get.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

void TextureCache::unloadAllBut(const std::set<const Texture*>& shown) {
    for (const auto& [name, texture] : textures_) {
        if (texture && !shown.contains(texture.get()))
            texture->unload();
    }
}

} // namespace engine
