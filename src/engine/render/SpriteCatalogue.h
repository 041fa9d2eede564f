#pragma once
// Every sprite the art files define, by name, with its size; headless runs
// need the sizes and never the pixels. Id 0 is the placeholder: what an
// unknown or broken sprite draws as.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ArtSprite.h"

namespace eng {
class AssetLoader;
}

namespace eng::render {

struct SpriteId {
    std::uint32_t value = 0;  // 0: the placeholder
    constexpr bool operator==(const SpriteId&) const = default;
};

class SpriteCatalogue {
public:
    static constexpr std::string_view kArtPrefix = "art/";
    static constexpr std::string_view kArtLabel = "Art";

    SpriteCatalogue();

    // Reads every art file (the assets labelled "Art"); a later definition of
    // the same id replaces the earlier one. Bad data is logged per file and
    // sprite, and those sprites draw as the placeholder.
    void LoadFromAssets(const AssetLoader& assets);
    void Add(ArtSprite sprite);

    // The placeholder (id 0) for a name no art file defines; logged once per name.
    SpriteId Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return byName_.contains(std::string(name)); }
    const ArtSprite& Get(SpriteId id) const { return sprites_[id.value < sprites_.size() ? id.value : 0]; }
    // In world units at the sprite's pixels per unit.
    Vec2 WorldSize(SpriteId id) const;
    std::size_t size() const { return sprites_.size(); }
    // Grows with every change, so that a cached id or texture can tell it is stale.
    std::uint32_t revision() const { return revision_; }

private:
    std::vector<ArtSprite> sprites_;
    std::unordered_map<std::string, std::uint32_t> byName_;
    mutable std::unordered_set<std::string> reportedMissing_;
    std::uint32_t revision_ = 1;
};

// A sprite name's id, looked up again only when the name or the catalogue
// changed, so that a per-frame draw costs a string compare.
class SpriteNameCache {
public:
    SpriteId Resolve(const SpriteCatalogue& catalogue, const std::string& name);

private:
    std::string name_;
    std::uint32_t revision_ = 0;
    SpriteId id_;
};

}  // namespace eng::render
