#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>

#include "sdl/text/GlyphAtlas.h"

namespace {

using eng::sdl::AtlasGlyph;
using eng::sdl::GlyphAtlas;

class GlyphAtlasTest : public testing::Test {
protected:
    std::unique_ptr<eng::sdl::TtfFont> font_ = eng::sdl::TtfFont::Open({WG_FONT_FILE, 0});
    GlyphAtlas atlas_{*font_};

    // Any pixel of the glyph's rectangle with alpha: it was really drawn there.
    bool HasInk(const AtlasGlyph& g) const {
        const SDL_Surface& page = atlas_.PagePixels(g.page);
        const auto* bytes = static_cast<const std::uint8_t*>(page.pixels);
        for (int y = g.rect.y; y < g.rect.y + g.rect.h; ++y) {
            for (int x = g.rect.x; x < g.rect.x + g.rect.w; ++x) {
                if (bytes[y * page.pitch + x * 4 + 3] != 0) return true;
            }
        }
        return false;
    }
};

TEST_F(GlyphAtlasTest, KeepsFarMoreThan256GlyphsEachInItsOwnPlace) {
    std::set<std::tuple<int, int, int>> places;
    for (char32_t cp = 0x4E00; cp < 0x4E00 + 1200; ++cp) {
        const std::optional<AtlasGlyph> g = atlas_.Find(cp, 26, 0);
        if (!g) continue;  // not every code point of the block is a common character
        EXPECT_TRUE(HasInk(*g));
        places.emplace(g->page, g->rect.x, g->rect.y);
    }
    EXPECT_GT(places.size(), 256u);
    // The first glyph is still where it was drawn.
    const std::optional<AtlasGlyph> first = atlas_.Find(0x4E00, 26, 0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(HasInk(*first));
}

TEST_F(GlyphAtlasTest, SameGlyphIsRasterisedOnce) {
    const std::optional<AtlasGlyph> a = atlas_.Find(U'守', 30, 0);
    const std::optional<AtlasGlyph> b = atlas_.Find(U'守', 30, 0);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->rect.x, b->rect.x);
    EXPECT_EQ(a->rect.y, b->rect.y);
}

TEST_F(GlyphAtlasTest, OutlineRingIsWiderThanTheFillAndStartsFurtherOut) {
    const std::optional<AtlasGlyph> fill = atlas_.Find(U'守', 30, 0);
    const std::optional<AtlasGlyph> ring = atlas_.Find(U'守', 30, 2);
    ASSERT_TRUE(fill && ring);
    EXPECT_EQ(ring->rect.w, fill->rect.w + 4);
    EXPECT_EQ(ring->offsetX, fill->offsetX - 2);
    EXPECT_EQ(ring->offsetY, fill->offsetY - 2);
}

TEST_F(GlyphAtlasTest, GlyphSitsOnTheBaseline) {
    // "A" has no descender: its ink ends on the baseline; "g" reaches below it.
    const std::optional<AtlasGlyph> a = atlas_.Find(U'A', 40, 0);
    const std::optional<AtlasGlyph> g = atlas_.Find(U'g', 40, 0);
    ASSERT_TRUE(a && g);
    EXPECT_EQ(a->offsetY + a->rect.h, 0);
    EXPECT_GT(g->offsetY + g->rect.h, 0);
    EXPECT_LT(a->offsetY, -20);
}

TEST_F(GlyphAtlasTest, SpaceAndMissingCharactersHaveNoImage) {
    EXPECT_FALSE(atlas_.Find(U' ', 26, 0));
    EXPECT_FALSE(atlas_.Find(U'\U0001F600', 26, 0));  // no emoji in the font
}

TEST_F(GlyphAtlasTest, FullPageOpensAnother) {
    for (char32_t cp = U'A'; cp <= U'Z'; ++cp) atlas_.Find(cp, 300, 0);
    EXPECT_GT(atlas_.pageCount(), 1);
}

TEST_F(GlyphAtlasTest, PagesUploadToTexturesOfASoftwareRenderer) {
    ASSERT_TRUE(atlas_.Find(U'荒', 26, 0));
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    EXPECT_NE(atlas_.PageTexture(0, renderer), nullptr);
    atlas_.ReleaseTextures();  // before the renderer goes, as after a device reset
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
