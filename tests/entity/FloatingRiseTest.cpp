#include "entity/FloatingRise.h"

#include <gtest/gtest.h>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "support/TestSupport.h"

namespace {

struct FadeProbe : wg::FloatingRise {
    float alpha = -1.0f;
    void SetAlpha(float a) override { alpha = a; }
};

struct FadeCase {
    int frames;  // of a one-second rise at 60 frames a second
    float minAlpha;
    float maxAlpha;
};

class FloatingRiseTest : public test::RuntimeTest {};

// The eased rise is mostly over in its first third; a fade paced by it left
// damage numbers half transparent for most of their short life.
TEST_F(FloatingRiseTest, ANumberStaysOpaqueForMostOfItsRiseThenFadesOut) {
    eng::GameObject& node = scene().CreateObject("Number");
    FadeProbe& rise = node.AddComponent<FadeProbe>();
    rise.riseSeconds = 1.0f;
    const eng::Handle<eng::GameObject> alive(&node);
    rise.PlayUpAnim();
    int played = 0;
    for (const FadeCase& step :
         {FadeCase{30, 1.0f, 1.0f}, FadeCase{35, 1.0f, 1.0f}, FadeCase{48, 0.45f, 0.55f}, FadeCase{57, 0.05f, 0.15f}}) {
        Frames(step.frames - played);
        played = step.frames;
        EXPECT_GE(rise.alpha, step.minAlpha) << "after " << step.frames << " frames";
        EXPECT_LE(rise.alpha, step.maxAlpha) << "after " << step.frames << " frames";
    }
    EXPECT_TRUE(rise.IsShowing());
    Frames(5);
    EXPECT_EQ(alive.Get(), nullptr) << "without a pool it goes once the rise is over";
}

}  // namespace
