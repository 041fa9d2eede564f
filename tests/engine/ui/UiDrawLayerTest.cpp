/*
 * Builds small UI trees, has the draw layer append them to a draw list, and compares the resulting
 * items by index with hand-computed kinds, corners, uvs, colours and clips. A test finishes its
 * elements first and then calls Draw, which refills one list shared by the fixture, so the items
 * show the tree as it stood at that call. The parameterised fill test measures covered area and
 * triangle count instead of exact corners. The last test skips Draw and lets a whole runtime frame
 * hand the list to a recording renderer.
 */
#include "engine/ui/UiDrawLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "UiFixture.h"
#include "engine/render/ArtParser.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "support/CaseName.h"

namespace {

using eng::Rect;
using eng::Vec2;
using eng::render::DrawItem;

// A canvas at the reference screen with a 100 x 100 sprite whose 20-pixel border slices.
class UiDrawLayerTest : public uitest::UiTest {
protected:
    // A border of 20 on a 100-pixel sprite puts the slice cuts at 0.2 and 0.8 in uv, the numbers
    // the sliced test expects.
    UiDrawLayerTest() {
        for (auto& sprite : eng::render::ParseArtFile(
                                R"({"sprites": [{"id": "frame", "size": [100, 100], "border": [20, 20, 20, 20],
                     "shapes": [{"rect": [0, 0, 100, 100], "fill": "#FFFFFF"}]}]})",
                                "art/test")
                                .sprites)
            sprites_.Add(std::move(sprite));
    }

    eng::ui::Image& ImageAt(const std::string& name, Rect at, const std::string& sprite = "frame") {
        auto& image = Box(name, at).gameObject().AddComponent<eng::ui::Image>();
        image.SetSprite(sprite);
        return image;
    }
    // Clearing first keeps items of an earlier call out of the count. The result refers to the
    // fixture's own list, so another Draw changes what a caller still holds.
    const eng::render::DrawList& Draw() {
        list_.Clear();
        layer_.Append(list_, sprites_);
        return list_;
    }

    eng::render::SpriteCatalogue sprites_;
    eng::ui::UiDrawLayer layer_;
    eng::render::DrawList list_;
};

TEST_F(UiDrawLayerTest, ImagesFillsMasksAndTextsBecomeItemsInUiOrder) {
    ImageAt("Backdrop", {0, 0, 200, 100}, "").SetColor({0, 0, 0, 0.5f});
    auto& bar = ImageAt("Bar", {0, 200, 200, 20});
    // No fill method is set here, so this covers the default one. 0.25 of 200 pixels leaves a
    // width of 50, and the uv stops at 0.25 as well: the picture is cut off, not squeezed.
    bar.SetImageType(eng::ui::ImageType::Filled);
    bar.SetFillAmount(0.25f);
    // The viewport has neither image nor text, so it adds no item of its own; its mask and alpha
    // show up on its two children, which is why four items are expected.
    auto& viewport = Box("Viewport", {300, 300, 100, 100});
    viewport.gameObject().AddComponent<eng::ui::RectMask>();
    viewport.gameObject().AddComponent<eng::ui::CanvasGroup>().SetAlpha(0.5f);
    // The icon spans 350 to 450 on both axes and sticks out of the mask, which ends at 400. The
    // mask travels with the item as a clip rectangle in screen pixels.
    auto& icon = Box(viewport.gameObject(), "Icon", {50, 50, 100, 100}).gameObject().AddComponent<eng::ui::Image>();
    icon.SetSprite("frame");
    auto& label = Box(viewport.gameObject(), "Label", {0, 0, 100, 40}).gameObject().AddComponent<eng::ui::Text>();
    label.SetText("金币<sprite name=\"7\">");
    label.SetFontSize(30);
    label.SetAlignment(eng::ui::TextAnchor::UpperRight);
    label.SetWrap(true);
    label.SetOutline({0.1f, 0.1f, 0.1f, 1.0f}, 2.0f);

    const eng::render::DrawList& list = Draw();

    ASSERT_EQ(list.size(), 4u);
    const auto& items = list.items();
    EXPECT_EQ(items[0].kind, DrawItem::Kind::Rect) << "an image without a sprite is flat colour";
    EXPECT_EQ(items[0].corners, eng::render::QuadOf({0, 0, 200, 100}));
    EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
    EXPECT_FALSE(items[0].clip.has_value());

    EXPECT_EQ(items[1].kind, DrawItem::Kind::Sprite);
    EXPECT_EQ(items[1].corners, eng::render::QuadOf({0, 200, 50, 20})) << "a quarter cut from the left";
    EXPECT_EQ(items[1].uv, (eng::render::SpriteUv{0.0f, 0.0f, 0.25f, 1.0f}));

    EXPECT_EQ(items[2].sprite, sprites_.Find("frame"));
    EXPECT_FLOAT_EQ(items[2].color.a, 0.5f) << "the group's alpha";
    ASSERT_TRUE(items[2].clip.has_value());
    EXPECT_EQ(*items[2].clip, (Rect{300, 300, 100, 100}));

    ASSERT_EQ(items[3].kind, DrawItem::Kind::Text);
    EXPECT_EQ(list.text(items[3]), "金币<sprite name=\"7\">") << "sprite tags go to the text renderer";
    const eng::render::TextRun& run = list.textRun(items[3]);
    EXPECT_FLOAT_EQ(run.style.fontSize, 30.0f);
    EXPECT_TRUE(run.style.wrap);
    // Alignment counts y from the top, unlike the corners, whose y grows upwards.
    EXPECT_EQ(run.style.alignment, (Vec2{1.0f, 0.0f})) << "right, top";
    EXPECT_EQ(run.boxSize, (Vec2{100, 40}));
    EXPECT_FLOAT_EQ(run.look.color.a, 0.5f);
    EXPECT_FLOAT_EQ(run.look.outlineWidth, 2.0f);
    // The outline was set with alpha 1.0, so the 0.5 here can come from the group alone.
    EXPECT_FLOAT_EQ(run.look.outlineColor.a, 0.5f) << "the outline fades with its text";
    EXPECT_EQ(items[3].corners, eng::render::QuadOf({300, 300, 100, 40}));
    EXPECT_EQ(*items[3].clip, (Rect{300, 300, 100, 100}));
}

// Compares with a tolerance, because uvs such as 0.8 come out of float arithmetic and need not
// match the literal exactly.
void ExpectUv(const eng::render::SpriteUv& actual, const eng::render::SpriteUv& expected) {
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "uv " << i;
}

TEST_F(UiDrawLayerTest, SlicedImageKeepsItsBordersAndStretchesTheMiddle) {
    ImageAt("Panel", {0, 0, 400, 200}).SetImageType(eng::ui::ImageType::Sliced);

    const auto& items = Draw().items();

    // Three columns by three rows. Items 0, 4 and 8 lie on the grid's diagonal, so the checks hold
    // whether the pieces are listed by row or by column.
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items[0].corners, eng::render::QuadOf({0, 0, 20, 20})) << "bottom-left corner at its art size";
    // The uv order is left, top, right, bottom with v running down, so the bottom-left corner
    // takes v from 0.8 to 1.0.
    ExpectUv(items[0].uv, {0.0f, 0.8f, 0.2f, 1.0f});
    // 400 - 2 × 20 = 360 wide and 200 - 2 × 20 = 160 high.
    EXPECT_EQ(items[4].corners, eng::render::QuadOf({20, 20, 360, 160})) << "the middle stretches";
    EXPECT_EQ(items[8].corners, eng::render::QuadOf({380, 180, 20, 20}));
    ExpectUv(items[8].uv, {0.8f, 0.0f, 1.0f, 0.2f});
}

// With no border set there is nothing to slice, and the image must come out as one quad, not as
// nine pieces of which some are empty.
TEST_F(UiDrawLayerTest, SlicedImageWithoutBordersStretchesWhole) {
    eng::render::ArtSprite plain;
    plain.id = "plain";
    plain.width = plain.height = 10;
    sprites_.Add(plain);
    ImageAt("Panel", {0, 0, 400, 200}, "plain").SetImageType(eng::ui::ImageType::Sliced);

    const auto& items = Draw().items();

    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].corners, eng::render::QuadOf({0, 0, 400, 200}));
}

// A triangle count of 0 fits both a plain quad and an empty fill; filledArea tells the two apart.
struct FillCase {
    const char* name;
    eng::ui::FillMethod method;
    float amount;
    std::size_t triangles;  // 0: one quad
    float filledArea;       // of the element's 100 x 100
};

class UiFillTest : public UiDrawLayerTest, public ::testing::WithParamInterface<FillCase> {};

// Sums what the items cover. An item without vertices is an upright quad measured between its
// opposite corners 0 and 2; otherwise three vertices in a row form a triangle. Overlapping
// triangles count twice, so the sum shows overlaps as well as gaps.
float Area(const eng::render::DrawList& list) {
    float area = 0.0f;
    for (const DrawItem& item : list.items()) {
        if (item.vertexCount == 0) {
            area += (item.corners[2].x - item.corners[0].x) * (item.corners[2].y - item.corners[0].y);
            continue;
        }
        const auto v = list.vertices(item);
        for (std::size_t i = 0; i < v.size(); i += 3) {
            const Vec2 a = v[i + 1].position - v[i].position, b = v[i + 2].position - v[i].position;
            // Half the cross product of two edges; fabs makes the winding irrelevant. For the
            // triangle (50,50), (50,100), (100,100) the edges are (0,50) and (50,50), giving 2500
            // / 2 = 1250.
            area += std::fabs(a.x * b.y - a.y * b.x) * 0.5f;
        }
    }
    return area;
}

TEST_P(UiFillTest, DrawsOnlyTheFilledPart) {
    auto& dial = ImageAt("Dial", {0, 0, 100, 100});
    dial.SetImageType(eng::ui::ImageType::Filled);
    dial.SetFillMethod(GetParam().method);
    dial.SetFillAmount(GetParam().amount);

    const eng::render::DrawList& list = Draw();

    std::size_t triangles = 0;
    for (const DrawItem& item : list.items()) triangles += item.vertexCount / 3;
    EXPECT_EQ(triangles, GetParam().triangles);
    EXPECT_NEAR(Area(list), GetParam().filledArea, 0.5f);
}

// Radial triangles fan out from the centre and break at the quad's corners, which lie at 45, 135,
// 225 and 315 degrees from the top. An eighth ends on the first corner: one triangle. A quarter
// passes it: two. Three quarters, 270 degrees, passes three corners: four triangles.
INSTANTIATE_TEST_SUITE_P(
    Fills, UiFillTest,
    ::testing::Values(FillCase{"VerticalFromTheBottom", eng::ui::FillMethod::Vertical, 0.3f, 0, 3000.0f},
                      FillCase{"RadialEighthIsOneTriangle", eng::ui::FillMethod::Radial360, 0.125f, 1, 1250.0f},
                      FillCase{"RadialQuarterTurnsACorner", eng::ui::FillMethod::Radial360, 0.25f, 2, 2500.0f},
                      FillCase{"RadialThreeQuarters", eng::ui::FillMethod::Radial360, 0.75f, 4, 7500.0f},
                      FillCase{"RadialFullIsTheWholeQuad", eng::ui::FillMethod::Radial360, 1.0f, 0, 10000.0f},
                      FillCase{"EmptyDrawsNothing", eng::ui::FillMethod::Radial360, 0.0f, 0, 0.0f}),
    test::kCaseName);

TEST_F(UiDrawLayerTest, RadialFillSweepsClockwiseFromTheTop) {
    auto& dial = ImageAt("Dial", {0, 0, 100, 100});
    dial.SetImageType(eng::ui::ImageType::Filled);
    dial.SetFillMethod(eng::ui::FillMethod::Radial360);
    dial.SetFillAmount(0.25f);

    const eng::render::DrawList& list = Draw();

    ASSERT_EQ(list.size(), 1u);
    for (const eng::render::ShapeVertex& v : list.vertices(list.items()[0])) {
        // The bounds sit just under 50 because the centre and the sweep's edges lie on 50 itself
        // and may round slightly below.
        EXPECT_GE(v.position.x, 49.99f) << "a quarter from twelve o'clock lies right of the centre";
        EXPECT_GE(v.position.y, 49.99f) << "and above it";
        // The uv follows the position, so a partial sweep shows the matching part of the picture:
        // the corner (100, 100) has uv (1, 0).
        EXPECT_FLOAT_EQ(v.uv.x, v.position.x / 100.0f);
        EXPECT_FLOAT_EQ(v.uv.y, 1.0f - v.position.y / 100.0f) << "sprite v runs down";
    }
}

TEST_F(UiDrawLayerTest, TheRuntimeDrawsTheScreensOverTheWorldOnlyWithARenderer) {
    struct Recorder final : eng::render::Renderer {
        // Assigns instead of adding, so the count is that of the latest submitted list.
        void Submit(const eng::render::DrawList& list, eng::Color) override { items = list.size(); }
        eng::render::CaptureId CaptureMainCamera() override { return {}; }
        void ReleaseCapture(eng::render::CaptureId) override {}
        std::size_t items = 0;
    } recorder;
    Panel("Backdrop", {0, 0, 10, 10});
    runtime().render().Install(&recorder);
    runtime().RunFrame();
    // The recorder is local to this test while the runtime belongs to the fixture, so it has to be
    // taken out before it goes out of scope.
    runtime().render().Uninstall(&recorder);
    EXPECT_EQ(recorder.items, 1u);
}

}  // namespace
