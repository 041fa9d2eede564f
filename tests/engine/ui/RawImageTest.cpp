/*
 * Checks how a RawImage turns its picture, its blend picture and the blend value into capture
 * items. One test runs over a table: it puts the image under a half-transparent CanvasGroup, takes
 * corners and clip from the collected UI draw list, then has the image append to a separate list.
 */
#include "engine/ui/RawImage.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDrawList.h"
#include "support/CaseName.h"

namespace {

using eng::render::CaptureId;
using eng::render::DrawItem;
using ::test::PrintTo;

struct PictureCase {
    const char* name;
    CaptureId texture;
    CaptureId blendTexture;
    float blend;
    // What is drawn, bottom first: the picture and its alpha.
    std::vector<std::pair<std::uint32_t, float>> drawn;
};

class RawImagePictures : public uitest::UiTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(RawImagePictures, BlendPictureGoesOnTopAtTheBlendOpacity) {
    const PictureCase& c = GetParam();
    auto& element = Box("Fade", {0, 0, 720, 1280});
    element.gameObject().AddComponent<eng::ui::CanvasGroup>().SetAlpha(0.5f);
    auto& image = element.gameObject().AddComponent<eng::ui::RawImage>();
    image.SetTexture(c.texture);
    image.SetBlendTexture(c.blendTexture);
    // The value goes in unclamped: BlendClampedToOne passes 3.0 and expects the second picture at
    // 0.5 * 1 = 0.5.
    image.SetBlend(c.blend);
    const auto items = eng::ui::CollectUiDrawList();
    ASSERT_EQ(items.size(), 1u);

    eng::render::DrawList list;
    image.AppendTo(list, items[0].corners, items[0].clip);

    // Stops the test on a mismatch, because the loop indexes the items by the expected count. At
    // blend 0.5 the first picture keeps its 0.5 and only the second is scaled, to 0.5 * 0.5 =
    // 0.25.
    ASSERT_EQ(list.size(), c.drawn.size());
    for (std::size_t i = 0; i < c.drawn.size(); ++i) {
        const DrawItem& item = list.items()[i];
        EXPECT_EQ(item.kind, DrawItem::Kind::Capture);
        EXPECT_EQ(item.capture.value, c.drawn[i].first);
        EXPECT_FLOAT_EQ(item.color.a, c.drawn[i].second) << "group alpha 0.5 times the blend";
        EXPECT_EQ(item.corners, items[0].corners);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RawImagePictures,
    ::testing::Values(PictureCase{"PictureAlone", {1}, {}, 0.0f, {{1, 0.5f}}},
                      PictureCase{"FadeNotStartedShowsTheFirst", {1}, {2}, 0.0f, {{1, 0.5f}}},
                      PictureCase{"HalfwayShowsBothHalfTheSecond", {1}, {2}, 0.5f, {{1, 0.5f}, {2, 0.25f}}},
                      PictureCase{"BlendClampedToOne", {1}, {2}, 3.0f, {{1, 0.5f}, {2, 0.5f}}},
                      PictureCase{"HeadlessPicturesDrawNothing", {}, {}, 0.5f, {}}),
    test::kCaseName);

}  // namespace
