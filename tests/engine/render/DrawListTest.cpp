/*
 * Checks how a frame becomes an ordered draw list and how the camera maps world units to screen
 * pixels. The sorting rule is tested first on bare key pairs. The fixture tests then run real
 * frames: sprites go into the scene, the render system builds a list, and the installed
 * NullRenderer keeps a copy to inspect. A renderer has to be installed before the frames run,
 * because without one no list is built. The projection tests need no runtime and work on
 * CameraView values directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/CaseName.h"
#include "support/TestSupport.h"

namespace eng::render {
namespace {

// Each key reads as layer, order, height and place in the list, compared in that sequence. Height
// counts among entities but not within the background or effects layers.
struct SortCase {
    const char* name;
    WorldSortKey first;
    WorldSortKey second;
    bool firstDrawsBefore;
};

class SortingRuleTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortingRuleTest, DecidesWhichOfTwoSpritesDrawsUnderneath) {
    const SortCase& c = GetParam();
    EXPECT_EQ(DrawsBefore(c.first, c.second), c.firstDrawsBefore);
    // A comparison that held both ways would break the strict ordering that sorting relies on.
    EXPECT_EQ(DrawsBefore(c.second, c.first), !c.firstDrawsBefore) << "the order is strict both ways";
}

constexpr auto E = SortingLayer::Entities;
// Lower-ranked fields often pull the other way, so a case fails if one is consulted too early. In
// OrderBeatsHeight the first sprite has height -3 against 3 and place 1 against 0, both of which
// would put it on top, yet order -1 against 0 puts it underneath. In EffectsIgnoreHeight the
// heights -4 and 4 would reverse the pair if they counted.
INSTANTIATE_TEST_SUITE_P(
    Rules, SortingRuleTest,
    ::testing::Values(
        SortCase{"GroundUnderEverything", {SortingLayer::Background, 99, 0, 1}, {E, -99, 0, 0}, true},
        SortCase{"EffectsOverEntities", {SortingLayer::Effects, -5, 9, 0}, {E, 5, -9, 1}, false},
        SortCase{
            "NumbersOverEffects", {SortingLayer::FloatingNumbers, 0, 0, 0}, {SortingLayer::Effects, 9, 0, 1}, false},
        SortCase{"ScreenUiOnTop", {SortingLayer::ScreenUi, -9, 0, 0}, {SortingLayer::FloatingNumbers, 9, 0, 1}, false},
        SortCase{"HigherEntityIsFurtherBack", {E, 0, 2.0f, 1}, {E, 0, -1.0f, 0}, true},
        SortCase{"OrderBeatsHeight", {E, -1, -3.0f, 1}, {E, 0, 3.0f, 0}, true},
        SortCase{"EqualEntitiesKeepListOrder", {E, 0, 1.0f, 0}, {E, 0, 1.0f, 1}, true},
        SortCase{
            "EffectsIgnoreHeight", {SortingLayer::Effects, 0, -4.0f, 0}, {SortingLayer::Effects, 0, 4.0f, 1}, true},
        SortCase{"GroundIgnoresHeight",
                 {SortingLayer::Background, 0, -4.0f, 0},
                 {SortingLayer::Background, 0, 4.0f, 1},
                 true}),
    ::test::kCaseName);

class NullRenderer final : public Renderer {
public:
    // Copies the items because the test reads them after the frame that built the list is over. A
    // later call replaces the earlier copy, while the count keeps growing.
    void Submit(const DrawList& list, Color) override {
        ++submits;
        last = list.items();
    }
    CaptureId CaptureMainCamera() override { return {}; }
    void ReleaseCapture(CaptureId) override {}
    int submits = 0;
    std::vector<DrawItem> last;
};

// Pivot y runs down the art, so {0.5, 1} is the bottom middle, although screen y runs up.
ArtSprite Square(const char* id, int size, Vec2 pivot = {0.5f, 0.5f}) {
    ArtSprite art;
    art.id = id;
    art.width = art.height = size;
    art.pivot = pivot;
    return art;
}

class DrawListBuildTest : public test::RuntimeTest {
protected:
    // The art is registered before a test names it by id. The positions expected below follow from
    // 100 pixels per world unit, with the world origin at pixel (360, 640).
    DrawListBuildTest() {
        runtime().render().sprites().Add(Square("hero", 100));
        runtime().render().sprites().Add(Square("tile", 128));
        camera_ = &scene().CreateObject("Camera").AddComponent<Camera>();
        runtime().render().Install(&renderer_);
    }
    // The renderer is a member of this derived fixture and dies before the base fixture's runtime,
    // so it is taken out first and the runtime is not left pointing at it.
    void TearDown() override {
        runtime().render().Uninstall(&renderer_);
        RuntimeTest::TearDown();
    }
    SpriteRenderer& Sprite(const char* sprite, Vec2 at, SortingLayer layer = SortingLayer::Entities, int order = 0) {
        GameObject& node = scene().CreateObject(sprite);
        node.transform().SetPosition(Vec3(at));
        auto& r = node.AddComponent<SpriteRenderer>();
        r.sprite = sprite;
        r.sortingLayer = layer;
        r.order = order;
        return r;
    }
    std::vector<Vec2> Centres() const {
        std::vector<Vec2> out;
        // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre even for a
        // mirrored sprite.
        for (const DrawItem& item : renderer_.last) out.push_back((item.corners[0] + item.corners[2]) * 0.5f);
        return out;
    }

    Camera* camera_;
    NullRenderer renderer_;
};

// Creation order differs from the expected order, so the list has to be sorted: the hero at y 2 is
// made second but lands ahead of the hero at y -1.
TEST_F(DrawListBuildTest, WorldDrawsGroundThenEntitiesFromBackToFrontThenScreenLayers) {
    Sprite("hero", {0.0f, -1.0f});
    Sprite("hero", {0.0f, 2.0f});
    Sprite("tile", {1.0f, 0.0f}, SortingLayer::Background);
    Sprite("hero", {0.0f, 0.0f}, SortingLayer::Effects);
    const int layer = runtime().render().AddScreenLayer([](DrawList& list) {
        list.AddScreenRect(QuadOf({10.0f, 10.0f, 20.0f, 20.0f}), Color::White());
    });
    Frames(1);
    ASSERT_EQ(renderer_.last.size(), 5u);
    EXPECT_EQ(renderer_.last[0].layer, SortingLayer::Background);
    EXPECT_FLOAT_EQ(Centres()[1].y, 640.0f + 200.0f) << "the hero higher up is further back";
    EXPECT_FLOAT_EQ(Centres()[2].y, 640.0f - 100.0f);
    EXPECT_EQ(renderer_.last[3].layer, SortingLayer::Effects);
    EXPECT_EQ(renderer_.last[4].kind, DrawItem::Kind::Rect) << "screen items come after the world";
    runtime().render().RemoveScreenLayer(layer);
}

TEST_F(DrawListBuildTest, SpriteSitsOnItsPivotScaledMirroredAndCulledOffScreen) {
    runtime().render().sprites().Add(Square("feet", 100, {0.5f, 1.0f}));
    SpriteRenderer& feet = Sprite("feet", {1.0f, 0.0f});
    feet.transform().SetLocalScale({-2.0f, 1.0f, 1.0f});
    Sprite("hero", {50.0f, 0.0f});  // far outside the view
    Frames(1);
    ASSERT_EQ(renderer_.last.size(), 1u) << "off-screen sprites are culled";
    const Quad& q = renderer_.last[0].corners;
    // 100 art pixels at 100 per unit, doubled and mirrored, pivot at the bottom middle.
    EXPECT_FLOAT_EQ(q[0].x, 360.0f + 100.0f + 100.0f) << "mirrored: the left corner lies on the right";
    EXPECT_FLOAT_EQ(q[2].x, 360.0f + 100.0f - 100.0f);
    EXPECT_FLOAT_EQ(q[0].y, 640.0f) << "the pivot is at the feet";
    EXPECT_FLOAT_EQ(q[1].y, 740.0f);
}

TEST_F(DrawListBuildTest, DisabledAndDestroyedSpritesLeaveTheList) {
    SpriteRenderer& hidden = Sprite("hero", {0.0f, 0.0f});
    SpriteRenderer& gone = Sprite("hero", {0.5f, 0.0f});
    Sprite("hero", {-0.5f, 0.0f});
    hidden.gameObject().SetActive(false);
    Destroy(gone.gameObject());
    Frames(1);
    ASSERT_EQ(renderer_.last.size(), 1u);
    // The three sprites would centre on x 360, 410 and 310, so this value also proves which one is
    // left.
    EXPECT_FLOAT_EQ(Centres()[0].x, 310.0f);
}

TEST_F(DrawListBuildTest, WithoutARendererNothingIsBuiltSoUnknownSpritesCostNothing) {
    runtime().render().Uninstall(&renderer_);
    LogCapture log;
    Sprite("no_such_sprite", {0.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(renderer_.submits, 0);
    EXPECT_FALSE(log.Contains("no_such_sprite")) << "headless frames never look sprites up";
    runtime().render().Install(&renderer_);
    Frames(2);
    // Two frames ran with the renderer back, so a failed lookup is not reported again on the next
    // frame.
    EXPECT_EQ(log.Count("找不到精灵 no_such_sprite"), 1) << "logged once, drawn as the placeholder";
    ASSERT_EQ(renderer_.last.size(), 1u);
    EXPECT_EQ(renderer_.last[0].sprite, SpriteId{});
}

TEST_F(DrawListBuildTest, WithDrawingOffNothingIsSubmittedUntilItIsOnAgain) {
    Sprite("hero", {0.0f, 0.0f});
    runtime().render().SetDrawing(false);
    Frames(3);
    EXPECT_EQ(renderer_.submits, 0);
    runtime().render().SetDrawing(true);
    Frames(1);
    // One frame makes one submission: the three frames skipped while drawing was off are not made
    // up for.
    EXPECT_EQ(renderer_.submits, 1);
    EXPECT_EQ(renderer_.last.size(), 1u) << "the frame drawn again is whole";
}

struct ProjectionCase {
    const char* name;
    Vec2 cameraAt;
    float orthographicSize;
    Vec2 world;
    Vec2 screen;
};

class CameraProjectionTest : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(CameraProjectionTest, MapsWorldToReferencePixelsAndBack) {
    const ProjectionCase& c = GetParam();
    // The orthographic size is half the visible height, so size 6.4 gives 1280 / 12.8 = 100 pixels
    // per unit. In MovedCameraShiftsTheWorld x becomes 360 + (0 - 1) * 100 = 260 and y becomes 640
    // - 100 = 540. Size 12.8 halves the scale to 50, so y -6.4 lands on 640 - 320 = 320.
    const CameraView view{c.cameraAt, c.orthographicSize, {720.0f, 1280.0f}};
    const Vec2 screen = view.WorldToScreen(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
    const Vec2 back = view.ScreenToWorld(screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraProjectionTest,
    ::testing::Values(
        ProjectionCase{"CameraPositionIsScreenCentre", {3.0f, -2.0f}, 6.4f, {3.0f, -2.0f}, {360.0f, 640.0f}},
        ProjectionCase{"TopEdgeIsOrthographicSizeUp", {0.0f, 0.0f}, 6.4f, {0.0f, 6.4f}, {360.0f, 1280.0f}},
        ProjectionCase{"RightEdgeFollowsTheAspect", {0.0f, 0.0f}, 6.4f, {3.6f, 0.0f}, {720.0f, 640.0f}},
        ProjectionCase{"LargerSizeZoomsOut", {0.0f, 0.0f}, 12.8f, {0.0f, -6.4f}, {360.0f, 320.0f}},
        ProjectionCase{"MovedCameraShiftsTheWorld", {1.0f, 1.0f}, 6.4f, {0.0f, 0.0f}, {260.0f, 540.0f}}),
    ::test::kCaseName);

TEST(CameraViewTest, VisibleWorldIsTwiceTheSizeHighAndTheAspectWide) {
    const CameraView view{{1.0f, 2.0f}, 5.0f, {720.0f, 1280.0f}};
    const Rect visible = view.VisibleWorld();
    EXPECT_NEAR(visible.height, 10.0f, 1e-4f);
    // The width is derived from the height through the screen's aspect: 10 * 720 / 1280 = 5.625.
    EXPECT_NEAR(visible.width, 10.0f * 720.0f / 1280.0f, 1e-4f);
    EXPECT_NEAR(visible.center().x, 1.0f, 1e-4f);
    EXPECT_NEAR(visible.center().y, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace eng::render
