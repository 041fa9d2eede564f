/*
 * Stores sprites in a vector whose index is the SpriteId, with a name map beside it. Entries are
 * overwritten or appended and never erased, so an id keeps its slot for the catalogue's life,
 * while a reference from Get can dangle once Add grows the vector.
 */
#include "engine/render/SpriteCatalogue.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/render/ArtParser.h"

namespace eng::render {

SpriteCatalogue::SpriteCatalogue() {
    ArtSprite placeholder;
    placeholder.id = "placeholder";
    placeholder.width = placeholder.height = 64;
    // Takes slot 0 without entering byName_, so no loaded sprite can replace it.
    sprites_.push_back(std::move(placeholder));
}

void SpriteCatalogue::LoadFromAssets(const AssetLoader& assets) {
    for (const std::string& address : assets.AddressesWithLabel(std::string(kArtLabel))) {
        const auto text = assets.ReadText(address);
        if (!text) {
            Log::Error("美术文件读取失败 {}", address);
            continue;
        }
        for (ArtSprite& sprite : ParseArtFile(*text, address).sprites) Add(std::move(sprite));
    }
}

void SpriteCatalogue::Add(ArtSprite sprite) {
    ++revision_;
    if (const auto it = byName_.find(sprite.id); it != byName_.end()) {
        // Reuses the slot, so ids already held now show the new art.
        sprites_[it->second] = std::move(sprite);
        return;
    }
    byName_.emplace(sprite.id, static_cast<std::uint32_t>(sprites_.size()));
    sprites_.push_back(std::move(sprite));
}

SpriteId SpriteCatalogue::Find(std::string_view name) const {
    const std::string key(name);
    if (const auto it = byName_.find(key); it != byName_.end()) return {it->second};
    if (reportedMissing_.insert(key).second) Log::Error("找不到精灵 {}", key);
    return {};
}

Vec2 SpriteCatalogue::WorldSize(SpriteId id) const {
    const ArtSprite& sprite = Get(id);
    return {static_cast<float>(sprite.width) / sprite.pixelsPerUnit,
            static_cast<float>(sprite.height) / sprite.pixelsPerUnit};
}

SpriteId SpriteNameCache::Resolve(const SpriteCatalogue& catalogue, const std::string& name) {
    // A fresh cache holds revision 0 while the catalogue starts at 1, so the first call looks up.
    if (revision_ != catalogue.revision() || name_ != name) {
        id_ = catalogue.Find(name);
        name_ = name;
        revision_ = catalogue.revision();
    }
    return id_;
}

}  // namespace eng::render
