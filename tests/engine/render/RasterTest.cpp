/*
 * Checks the rasteriser at chosen pixels of small 16-pixel canvases, then the atlas packer on
 * sixty rectangles. Each raster test writes a shape as JSON, sends it through the real art parser
 * and probes the resulting RGBA image. The expected values come from where a pixel's centre, at
 * its index plus 0.5, lies relative to the shape's edge.
 */
#include "engine/render/Raster.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "engine/render/ArtParser.h"
#include "engine/render/AtlasPacker.h"

namespace eng::render {
namespace {

// Wraps the shape in a one-sprite art file with a square canvas. A parse problem is reported along
// with the text, and at(0) throws if no sprite came out.
ArtSprite One(const std::string& shapes, int size = 16) {
    const std::string text = R"({"sprites": [{"id": "t", "size": [)" + std::to_string(size) + ", " +
                             std::to_string(size) + R"(], "shapes": [)" + shapes + "]}]}";
    ParsedArt art = ParseArtFile(text, "art/test");
    EXPECT_TRUE(art.broken.empty()) << text;
    return art.sprites.at(0);
}

int Alpha(const RgbaImage& image, int x, int y) { return image.At(x, y)[3]; }

TEST(RasterTest, CircleCoversItsInsideFullyItsOutsideNotAndItsEdgeInPart) {
    // Pixel (12, 8) has its centre at (12.5, 8.5), about 4.53 from the middle against a radius of
    // 4.5.
    const RgbaImage image = Rasterise(One(R"({"circle": [8, 8, 4.5], "fill": "#FF0000"})"));
    EXPECT_EQ(Alpha(image, 7, 7), 255);
    EXPECT_EQ(image.At(7, 7)[0], 255);
    EXPECT_EQ(Alpha(image, 0, 0), 0);
    EXPECT_EQ(Alpha(image, 13, 8), 0);
    // The pixel centred on the edge is half covered: anti-aliased.
    EXPECT_NEAR(Alpha(image, 12, 8), 128, 12);
}

TEST(RasterTest, RectangleEdgesOnPixelBoundariesAreSharp) {
    // The numbers are x, y, width and height, so the shape spans x 4 to 12 and y 4 to 10; column
    // 11 and row 9 are the last ones inside.
    const RgbaImage image = Rasterise(One(R"({"rect": [4, 4, 8, 6], "fill": "#00FF00"})"));
    EXPECT_EQ(Alpha(image, 4, 4), 255);
    EXPECT_EQ(Alpha(image, 11, 9), 255);
    EXPECT_EQ(Alpha(image, 3, 4), 0);
    EXPECT_EQ(Alpha(image, 12, 9), 0);
    EXPECT_EQ(Alpha(image, 4, 10), 0);
}

TEST(RasterTest, TriangleFillsOnlyBetweenItsSides) {
    // Image y runs downwards, so (0, 16) is the bottom left corner and the filled half lies below
    // the line y = x.
    const RgbaImage image = Rasterise(One(R"({"polygon": [[0, 16], [16, 16], [0, 0]], "fill": "#FFFFFF"})"));
    EXPECT_EQ(Alpha(image, 2, 13), 255) << "below the diagonal";
    EXPECT_EQ(Alpha(image, 13, 2), 0) << "above the diagonal";
    EXPECT_GT(Alpha(image, 8, 8), 0);
    EXPECT_LT(Alpha(image, 8, 8), 255) << "on the diagonal";
}

TEST(RasterTest, OutlineSitsOnTheEdgeOverTheFill) {
    const RgbaImage image =
        Rasterise(One(R"({"circle": [8, 8, 6], "fill": "#FF0000", "outline": {"color": "#0000FF", "width": 2}})"));
    const std::uint8_t* edge = image.At(13, 8);  // centre 5.5 from the middle, inside the ring 5..7
    EXPECT_EQ(edge[2], 255);
    EXPECT_EQ(edge[0], 0);
    EXPECT_EQ(image.At(8, 8)[0], 255) << "the middle keeps the fill";
}

TEST(RasterTest, ShadowFallsAtItsOffsetUnderTheShape) {
    const RgbaImage image = Rasterise(One(
        R"({"circle": [8, 6, 3], "fill": "#FFFFFF", "shadow": {"color": "#000000", "offset": [0, 6], "blur": 0}})"));
    // The circle ends at y 9 and its shadow is centred on (8, 12), so this pixel shows the shadow
    // alone.
    EXPECT_EQ(Alpha(image, 7, 12), 255) << "the shadow below";
    EXPECT_EQ(image.At(7, 12)[0], 0);
    EXPECT_EQ(image.At(7, 5)[0], 255) << "the shape over it";
}

TEST(RasterTest, GlowFadesOutsideTheShape) {
    const RgbaImage image =
        Rasterise(One(R"({"circle": [8, 8, 3], "fill": "#FFFFFF", "glow": {"color": "#FFFF00", "radius": 4}})"));
    // The glow reaches 3 + 4 = 7 from the middle. These two pixel centres lie about 3.5 and 5.5
    // away; the one at x 15 lies 7.5 away and stays empty.
    const int near = Alpha(image, 11, 8);
    const int far = Alpha(image, 13, 8);
    EXPECT_GT(near, far);
    EXPECT_GT(far, 0);
    EXPECT_EQ(Alpha(image, 15, 8), 0);
}

TEST(RasterTest, LinearGradientRunsFromItsFirstStopToItsLast) {
    const RgbaImage image = Rasterise(One(
        R"({"rect": [0, 0, 16, 16], "fill": {"linear": [0, 0, 16, 0], "stops": [[0, "#000000"], [1, "#FFFFFF"]]}})"));
    EXPECT_LT(image.At(0, 8)[0], 16);
    EXPECT_GT(image.At(15, 8)[0], 240);
    // The pixel's centre is 8.5 / 16 = 0.53 of the way along the gradient, and 0.53 * 255 is about
    // 136.
    EXPECT_NEAR(image.At(8, 8)[0], 136, 8);
}

TEST(RasterTest, SilhouetteKeepsAlphaAndTurnsWhite) {
    const RgbaImage image = Rasterise(One(R"({"circle": [8, 8, 4], "fill": "#204060"})"));
    const RgbaImage white = Silhouette(image);
    for (int x : {0, 8, 12}) {
        EXPECT_EQ(white.At(x, 8)[3], image.At(x, 8)[3]);
        // White is expected even at x 0, outside the circle, so the colour does not depend on the
        // alpha.
        EXPECT_EQ(white.At(x, 8)[0], 255);
    }
}

TEST(AtlasPackerTest, SlotsStayOnTheirPageAndNeverOverlap) {
    std::vector<AtlasSize> sizes;
    for (int i = 0; i < 60; ++i) sizes.push_back({20 + (i * 37) % 90, 10 + (i * 53) % 100});
    const AtlasLayout layout = PackAtlas(sizes, 256, 2);
    EXPECT_GT(layout.pageCount, 1) << "this much needs several pages";
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const AtlasSlot& a = layout.slots[i];
        EXPECT_EQ(a.width, sizes[i].width);
        EXPECT_GE(a.x, 2);
        EXPECT_LE(a.x + a.width, 254);
        EXPECT_LE(a.y + a.height, 254);
        for (std::size_t j = i + 1; j < sizes.size(); ++j) {
            const AtlasSlot& b = layout.slots[j];
            // Slots on one page need a gap of 2 along at least one axis. The four comparisons
            // cover either slot lying on either side, so visiting each pair once is enough.
            const bool apart = a.page != b.page || a.x + a.width + 2 <= b.x || b.x + b.width + 2 <= a.x ||
                               a.y + a.height + 2 <= b.y || b.y + b.height + 2 <= a.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
}

}  // namespace
}  // namespace eng::render
