/*
 * Checks where a collider box ends up, given its node's transform and its own settings, and when
 * its oriented box is refreshed. The placement test builds a parent and a child node for each
 * table row, copies the row's settings into the component and compares both the axis-aligned and
 * the oriented result. The second test moves one node between calls to show that the oriented box
 * is cached until the per-tick reset or an explicit dirty mark.
 */
#include "collision/QuadTreeColliderBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

namespace wg {
namespace {

constexpr float kNear = 1e-4f;

struct Placement {
    std::string name;
    // Matters only to the rows that tell world scale from local scale. With a parent scale of 2
    // and an offset of (1, 0), the centre lands at x = 12 with isGlobalScale and at x = 11 without
    // it.
    eng::Vec3 parentScale;
    eng::Vec3 scale;
    float rotation;  // the node's own, degrees
    eng::Vec2 offset;
    eng::Vec2 size;
    bool useOBBCollider;
    bool useTransformScale;
    bool useTransformRotation;
    bool isGlobalScale;
    float obbRotation;
    // x and y are the lowest corner, not the centre: an offset of (1, 2) puts the centre at (11,
    // 22), so a 2 x 1 box starts at (10, 21.5).
    eng::Rect aabb;          // with the node at (10, 20)
    eng::Vec2 obbFirstAxis;  // checked for oriented boxes only
};

// One row per case reads as a table.
// clang-format off
const std::vector<Placement> kPlacements = {
    {"OffsetMovesTheCentre", {1, 1, 1}, {1, 1, 1}, 0, {1, 2}, {2, 1},
     false, false, false, false, 0, {10, 21.5f, 2, 1}, {}},
    {"MirroredNodeSubtractsBothOffsetComponents", {1, 1, 1}, {-1, 1, 1}, 0, {1, 2}, {2, 1},
     false, false, false, false, 0, {8, 17.5f, 2, 1}, {}},
    {"NodeScaleScalesOffsetAndSizeWhenAsked", {1, 1, 1}, {-2, 3, 1}, 0, {1, 1}, {1, 1},
     false, true, false, false, 0, {7, 21.5f, 2, 3}, {}},
    {"WorldScaleIncludesTheParentsWhenAsked", {2, 2, 1}, {1, 1, 1}, 0, {1, 0}, {1, 1},
     false, true, false, true, 0, {11, 19, 2, 2}, {}},
    {"LocalScaleIgnoresTheParents", {2, 2, 1}, {1, 1, 1}, 0, {1, 0}, {1, 1},
     false, true, false, false, 0, {10.5f, 19.5f, 1, 1}, {}},
    {"NodeRotationTurnsTheOffsetAboutTheNode", {1, 1, 1}, {1, 1, 1}, 90, {1, 0}, {1, 1},
     false, false, true, false, 0, {9.5f, 20.5f, 1, 1}, {}},
    {"PlainBoxIgnoresTheNodeRotation", {1, 1, 1}, {1, 1, 1}, 90, {1, 0}, {2, 1},
     false, false, false, false, 0, {10, 19.5f, 2, 1}, {}},
    {"OrientedBoxTurnedAQuarterByItsNodeStandsUp", {1, 1, 1}, {1, 1, 1}, 90, {0, 0}, {2, 1},
     true, false, true, false, 0, {9.5f, 19, 1, 2}, {0, 1}},
    {"OrientedBoxTurnsByItsOwnRotationToo", {1, 1, 1}, {1, 1, 1}, 0, {0, 0}, {2, 2},
     true, false, false, false, 45, {8.585786f, 18.585786f, 2.828427f, 2.828427f},
     {0.707107f, 0.707107f}},
};
// clang-format on

class QuadTreeColliderBoxPlacement : public test::RuntimeTest {};

TEST_F(QuadTreeColliderBoxPlacement, BoxesSitWhereTheirNodeAndSettingsPutThem) {
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        eng::GameObject& parent = scene().CreateObject("parent");
        parent.transform().SetLocalScale(p.parentScale);
        eng::GameObject& node = parent.CreateChild("node");
        // Set through SetPosition because the expected boxes assume (10, 20) in the world; as a
        // local position under a parent scaled by 2 it would become (20, 40).
        node.transform().SetPosition({10, 20, 0});
        node.transform().SetLocalScale(p.scale);
        node.transform().SetLocalRotation(p.rotation);
        auto& box = node.AddComponent<QuadTreeColliderBox>();
        box.offset = p.offset;
        box.size = p.size;
        box.useOBBCollider = p.useOBBCollider;
        box.useTransformScale = p.useTransformScale;
        box.useTransformRotation = p.useTransformRotation;
        box.isGlobalScale = p.isGlobalScale;
        box.obbRotation = p.obbRotation;

        const eng::Rect r = box.UpdateAABBRect();
        EXPECT_NEAR(r.x, p.aabb.x, kNear);
        EXPECT_NEAR(r.y, p.aabb.y, kNear);
        EXPECT_NEAR(r.width, p.aabb.width, kNear);
        EXPECT_NEAR(r.height, p.aabb.height, kNear);
        const OBB& obb = box.UpdateOBBRect();
        // Both boxes must share a centre, whether or not the row uses the oriented one.
        EXPECT_NEAR(obb.centerPos().x, r.center().x, kNear);
        EXPECT_NEAR(obb.centerPos().y, r.center().y, kNear);
        if (p.useOBBCollider) {
            EXPECT_NEAR(obb.axis()[0].x, p.obbFirstAxis.x, kNear);
            EXPECT_NEAR(obb.axis()[0].y, p.obbFirstAxis.y, kNear);
        }
        // The rows share one fixture scene, so each row gives up its parent before the next is
        // built.
        eng::Destroy(parent);
    }
}

TEST_F(QuadTreeColliderBoxPlacement, OrientedBoxIsRecomputedOnlyAfterTheFrameResetOrAskedTo) {
    auto& box = scene().CreateObject("bullet").AddComponent<QuadTreeColliderBox>();
    box.useOBBCollider = true;
    EXPECT_EQ(box.OBBRect(), nullptr) << "no oriented box before its first use";
    // Fills the cache at the origin, so that the move below can show a stale centre.
    box.UpdateOBBRect();

    box.transform().SetLocalPosition({3, 0, 0});
    EXPECT_EQ(box.UpdateOBBRect().centerPos(), (eng::Vec2{0, 0})) << "once per frame";
    box.OnPerTickReset();
    EXPECT_EQ(box.UpdateOBBRect().centerPos(), (eng::Vec2{3, 0}));
    box.transform().SetLocalPosition({5, 0, 0});
    // Without this mark the box would still answer (3, 0), since it was already computed after the
    // last reset.
    box.SetOBBDirty();
    EXPECT_EQ(box.UpdateOBBRect().centerPos(), (eng::Vec2{5, 0}));
}

}  // namespace
}  // namespace wg
