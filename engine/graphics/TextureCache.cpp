#include "engine/graphics/TextureCache.h"

#include "engine/core/Files.h"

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

TexturePtr load(const std::string& name) {
    const auto bytes = files().read(name);
    const auto size = bytes ? pngContentSize(*bytes) : std::nullopt;
    if (!size) {
        files().reportMissing(name, broken);
        return nullptr;
    }
    return std::make_shared<Texture>(name, *size, [name] { return decode(name); });
}

} // namespace

TexturePtr TextureCache::get(std::string_view name) {
    if (const auto known = textures_.find(name); known != textures_.end())
        return known->second;
    return textures_.emplace(name, load(std::string(name))).first->second;
}

void TextureCache::dropUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

void TextureCache::unloadAllBut(const std::set<const Texture*>& shown) {
    for (const auto& [name, texture] : textures_) {
        if (texture && !shown.contains(texture.get()))
            texture->unload();
    }
}

} // namespace engine
