/*
 * Tests the reading of sprite definitions from JSON text into shapes, paints and effects. A
 * well-formed sprite is checked field by field after frame expansion. A faulty one must be logged
 * with its file and id and kept as a sprite without shapes, which the rasteriser then draws as a
 * visible placeholder. Text that is no art file at all, or a sprite without an id, yields a log
 * record and no sprite.
 */
#include "engine/render/ArtParser.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Raster.h"
#include "engine/render/SpriteCatalogue.h"
#include "support/CaseName.h"

namespace eng::render {
namespace {

// One definition with two frames becomes two sprites, each with the full set of shapes and its own
// offsets applied.
TEST(ArtParserTest, ReadsShapesPaintsEffectsAndExpandsFrames) {
    const ParsedArt art = ParseArtFile(R"({"sprites": [
        {"id": "slime", "size": [72, 64], "pivot": [0.5, 0.9], "pixelsPerUnit": 50, "border": [8, 6, 8, 10],
         "shapes": [{"name": "body", "ellipse": [36, 40, 24, 20], "fill": {"linear": [0, 20, 0, 60],
                     "stops": [[1, "#000000"], [0, "#FFFFFF80"]]},
                     "outline": {"color": "#A5D66B", "width": 3}, "glow": {"color": "#FFFFFF", "radius": 4}},
                    {"name": "eye", "rect": [30, 30, 8, 6], "corner": 9, "fill": null,
                     "shadow": {"color": "#00000080", "offset": [0, 2], "blur": 1}}],
         "frames": [{"offsets": {"eye": [0, -2]}}, {"offsets": {"eye": [0, 2]}}]}]})",
                                       "art/test");
    ASSERT_EQ(art.sprites.size(), 2u);
    EXPECT_TRUE(art.broken.empty());
    const ArtSprite& second = art.sprites[1];
    EXPECT_EQ(second.id, "slime_1");
    EXPECT_EQ(second.width, 72);
    EXPECT_FLOAT_EQ(second.pixelsPerUnit, 50.0f);
    EXPECT_EQ(second.border, (std::array<float, 4>{8.0f, 6.0f, 8.0f, 10.0f})) << "frames keep the slice borders";
    ASSERT_EQ(second.shapes.size(), 2u);
    const Shape& body = second.shapes[0];
    EXPECT_EQ(body.kind, Shape::Kind::Ellipse);
    EXPECT_EQ(body.fill.kind, Paint::Kind::Linear);
    // The JSON lists position 1 first, so the stop at 0 comes to the front only by sorting. It
    // brings its colour along: alpha 0x80 is 128 of 255.
    EXPECT_FLOAT_EQ(body.fill.stops[0].at, 0.0f) << "stops are sorted";
    EXPECT_FLOAT_EQ(body.fill.stops[0].color.a, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(body.outline.width, 3.0f);
    const Shape& eye = second.shapes[1];
    // An explicit null means no fill and is accepted, while leaving the key out is an error, as
    // the MissingFill case shows.
    EXPECT_FALSE(eye.hasFill);
    // The rectangle is 8 by 6, so the requested corner of 9 is cut to 6 / 2 = 3.
    EXPECT_FLOAT_EQ(eye.corner, 3.0f) << "the corner is clamped to half the short side";
    EXPECT_FLOAT_EQ(eye.center.y, 33.0f + 2.0f) << "the frame moved the named shape";
    EXPECT_TRUE(eye.shadow.enabled);
    // The rectangle's centre is at y = 30 + 6 / 2 = 33. Offsets apply to that base and don't add
    // up over frames: -2 gives 31 and +2 gives 35, whereas accumulating would put the second frame
    // back at 33.
    EXPECT_FLOAT_EQ(art.sprites[0].shapes[1].center.y, 33.0f - 2.0f);
}

struct BadSprite {
    const char* name;
    // Only the members that follow the id; the test wraps them in the sprite and file braces, so a
    // fragment must not close them itself.
    const char* json;
    // The start of the expected explanation is enough, as the log is searched for it as part of a
    // message.
    const char* reason;
};

class BadArtTest : public ::testing::TestWithParam<BadSprite> {};

TEST_P(BadArtTest, IsLoggedWithFileAndIdAndDrawsAsThePlaceholder) {
    LogCapture log;
    const ParsedArt art =
        ParseArtFile(std::string(R"({"sprites": [{"id": "bad_one", )") + GetParam().json + "}]}", "art/monsters");
    ASSERT_EQ(art.sprites.size(), 1u);
    // The sprite stays in the list under its id, so a lookup still finds something, and the id is
    // also reported in broken.
    EXPECT_EQ(art.broken, std::vector<std::string>{"bad_one"});
    EXPECT_TRUE(art.sprites[0].shapes.empty());
    EXPECT_TRUE(log.Contains(std::string("美术定义错误 art/monsters bad_one: ") + GetParam().reason))
        << (log.Messages().empty() ? "" : log.Messages()[0]);
    const RgbaImage image = Rasterise(art.sprites[0]);
    // Index 3 is the alpha channel. The middle pixel must be fully opaque, so a broken definition
    // shows up on screen and doesn't vanish.
    EXPECT_EQ(image.At(image.width / 2, image.height / 2)[3], 255) << "the placeholder is opaque and seen";
}

// Each case aims at one rule. HugeSize also has no shapes but expects the size message, so the
// size has to be checked first. In BordersWiderThanTheSprite the first and third borders add up to
// 5 + 4 = 9, more than the 8 available. FrameMovesUnknownShape names "arm" although its only shape
// has no name.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadArtTest,
    ::testing::Values(
        BadSprite{"NoSize", R"("shapes": [{"circle": [1, 1, 1], "fill": "#FFFFFF"}])", "size needs"},
        BadSprite{"HugeSize", R"("size": [5000, 8], "shapes": [])", "size needs"},
        BadSprite{"NoShapes", R"("size": [8, 8], "shapes": [])", "needs shapes"},
        BadSprite{"UnknownShape", R"("size": [8, 8], "shapes": [{"star": [1], "fill": "#FFFFFF"}])",
                  "shape needs circle"},
        BadSprite{"NegativeRadius", R"("size": [8, 8], "shapes": [{"circle": [1, 1, -2], "fill": "#FFFFFF"}])",
                  "circle needs"},
        BadSprite{"BadColour", R"("size": [8, 8], "shapes": [{"circle": [4, 4, 2], "fill": "red"}])", "bad colour red"},
        BadSprite{
            "OneStopGradient",
            R"("size": [8, 8], "shapes": [{"circle": [4, 4, 2], "fill": {"radial": [4, 4, 2], "stops": [[0, "#FFFFFF"]]}}])",
            "gradient needs two or more stops"},
        BadSprite{"MissingFill", R"("size": [8, 8], "shapes": [{"circle": [4, 4, 2]}])", "shape needs a fill"},
        BadSprite{"TwoPointPolygon", R"("size": [8, 8], "shapes": [{"polygon": [[0, 0], [1, 1]], "fill": "#FFFFFF"}])",
                  "polygon needs three or more points"},
        BadSprite{"BordersWiderThanTheSprite",
                  R"("size": [8, 8], "border": [5, 0, 4, 0], "shapes": [{"circle": [4, 4, 2], "fill": "#FFFFFF"}])",
                  "border needs"},
        BadSprite{
            "FrameMovesUnknownShape",
            R"("size": [8, 8], "shapes": [{"circle": [4, 4, 2], "fill": "#FFFFFF"}], "frames": [{"offsets": {"arm": [1, 0]}}])",
            "frame moves unknown shape arm"}),
    ::test::kCaseName);

// The first text breaks off and can't be parsed; the second is valid JSON but a list, not an
// object. Both are reported alike, and no placeholder appears because no sprite is known.
TEST(ArtParserTest, FileThatIsNotArtIsLoggedAndGivesNothing) {
    LogCapture log;
    EXPECT_TRUE(ParseArtFile("{\"sprites\": [", "art/broken").sprites.empty());
    EXPECT_TRUE(ParseArtFile("[]", "art/list").sprites.empty());
    EXPECT_TRUE(log.Contains("美术文件格式错误 art/broken"));
    EXPECT_TRUE(log.Contains("美术文件格式错误 art/list"));
}

TEST(ArtParserTest, SpriteWithoutIdIsLoggedAndSkippedWhileTheOthersLoad) {
    LogCapture log;
    const ParsedArt art = ParseArtFile(
        R"({"sprites": [{"size": [4, 4]}, {"id": "ok", "size": [4, 4], "shapes": [{"circle": [2, 2, 1], "fill": "#FFFFFF"}]}]})",
        "art/x");
    ASSERT_EQ(art.sprites.size(), 1u);
    EXPECT_EQ(art.sprites[0].id, "ok");
    // With no id to name, the record gives the sprite's position in the list, counted from 0.
    EXPECT_TRUE(log.Contains("美术定义缺少精灵名 art/x #0"));
}

TEST(HexColorTest, ReadsSixAndEightDigitsAndRefusesTheRest) {
    Color c;
    ASSERT_TRUE(ParseHexColor("#FF8000", c));
    EXPECT_FLOAT_EQ(c.g, 128.0f / 255.0f);
    // Six digits carry no alpha, so the colour must come out fully opaque.
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    ASSERT_TRUE(ParseHexColor("#00000080", c));
    EXPECT_FLOAT_EQ(c.a, 128.0f / 255.0f);
    // Refused are a missing #, digits that aren't hexadecimal, and lengths other than six or
    // eight, such as the four of "#FF80".
    for (const char* bad : {"FF8000", "#FF80", "#GG0000", "#FF800000FF", ""})
        EXPECT_FALSE(ParseHexColor(bad, c)) << bad;
}

}  // namespace
}  // namespace eng::render
