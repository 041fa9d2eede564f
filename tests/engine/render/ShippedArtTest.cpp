#include <gtest/gtest.h>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/render/Raster.h"
#include "engine/render/SpriteCatalogue.h"

namespace eng::render {
namespace {

TEST(ShippedArtTest, EveryArtFileReadsCleanlyAndEverySpriteHasVisiblePixels) {
    AssetLoaderOptions options;
    options.root = WG_ASSETS_DIR;
    const AssetLoader assets(options);
    LogCapture log;
    SpriteCatalogue catalogue;
    catalogue.LoadFromAssets(assets);
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty()) << log.Messages(LogLevel::Warning).front();
    EXPECT_GT(catalogue.size(), 40u);
    for (const char* name : {"hero_guard", "monster_fodder", "boss_warlord", "gem_small", "gem_medium", "gem_large",
                             "coin", "chest", "magnet", "food", "bullet_nail", "ground_wasteland_0", "prop_rock",
                             "ui_button_primary", "ui_panel", "icon_coin", "icon_fragment", "icon_dice"}) {
        EXPECT_TRUE(catalogue.Contains(name)) << name;
    }
    for (std::uint32_t i = 1; i < catalogue.size(); ++i) {
        const ArtSprite& art = catalogue.Get(SpriteId{i});
        const RgbaImage image = Rasterise(art);
        int opaque = 0;
        for (std::size_t p = 3; p < image.pixels.size(); p += 4) opaque += image.pixels[p] > 128;
        EXPECT_GT(opaque, art.width * art.height / 20) << art.id << " is mostly empty";
    }
}

}  // namespace
}  // namespace eng::render
