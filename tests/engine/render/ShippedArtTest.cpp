/*
 * Holds the art on disk to what the game needs from it: it loads without warnings, its sprites
 * have visible pixels, and the damage characters stay readable. Both tests fill a SpriteCatalogue
 * through an AssetLoader and rasterise entries from it, so a changed art file can fail them as
 * well as changed code.
 */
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
    // Has to exist before the catalogue loads, or the warnings of that load would be missed.
    LogCapture log;
    SpriteCatalogue catalogue;
    catalogue.LoadFromAssets(assets);
    // The streamed message is evaluated on failure only, so front() is not called on an empty
    // list.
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
        // Visits the alpha bytes, every fourth one from index 3; the comparison adds 1 or 0.
        for (std::size_t p = 3; p < image.pixels.size(); p += 4) opaque += image.pixels[p] > 128;
        // The bar is a twentieth of the area: a 100 by 100 sprite needs more than 500 such pixels.
        EXPECT_GT(opaque, art.width * art.height / 20) << art.id << " is mostly empty";
    }
}

// Damage numbers float over ochre ground and dark monsters alike: every bright
// pixel of a digit has opaque backing at least two art pixels around it.
TEST(ShippedArtTest, DamageDigitsAreRingedByABackingSoTheyReadOverAnyGround) {
    AssetLoaderOptions options;
    options.root = WG_ASSETS_DIR;
    const AssetLoader assets(options);
    SpriteCatalogue catalogue;
    catalogue.LoadFromAssets(assets);
    constexpr int kRing = 2;
    for (const char* id : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+", "-"}) {
        const RgbaImage image = Rasterise(catalogue.Get(catalogue.Find(id)));
        int bright = 0, bare = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const std::uint8_t* p = image.At(x, y);
                // Passes over faint or dark pixels. A grey of 134 per channel sums to 402 and
                // still counts as bright.
                if (p[3] < 200 || p[0] + p[1] + p[2] < 400) continue;
                ++bright;
                for (int dy = -kRing; dy <= kRing; ++dy) {
                    for (int dx = -kRing; dx <= kRing; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        const bool inside = nx >= 0 && ny >= 0 && nx < image.width && ny < image.height;
                        // A position beyond the image counts as bare, so bright pixels must also
                        // keep 2 pixels away from the border.
                        if (!inside || image.At(nx, ny)[3] < 200) ++bare;
                    }
                }
            }
        }
        // Without this, an image with no bright pixels would pass the check below.
        EXPECT_GT(bright, 20) << id;
        EXPECT_EQ(bare, 0) << "digit " << id << ": bright pixels next to the ground";
    }
}

}  // namespace
}  // namespace eng::render
