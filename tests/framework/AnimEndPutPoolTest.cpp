/*
 * Checks that a pooled effect goes back to its pool by itself when its one-shot animation ends,
 * and plays from the start when handed out again. The fixture builds a pool from a JSON template.
 * The test takes the object, activates it and lets frames pass.
 */
#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetLoader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "framework/PoolManager.h"
#include "support/TestSupport.h"

namespace {

class AnimEndPutPoolTest : public test::RuntimeTest {
protected:
    void SetUp() override {
        wg::RegisterGameComponents(runtime().components());
        // With no load latency the clip is there without waiting, so the frame counts in the test
        // measure the animation alone.
        runtime().assets().SetLatencyFrames(0);
        runtime().assets().AddVirtual(
            "anim/hit", R"({"states":[{"name":"play","loop":false,"frames":[{"sprite":"hit0","duration":0.05},)"
                        R"({"sprite":"hit1","duration":0.05}]}]})");
        pools = &scene().CreateObject("PoolManager").AddComponent<wg::PoolManager>();
        auto tmpl = eng::Template::Decode(R"({"name": "EnemyHit", "components": [
            {"type": "Animator", "clips": "anim/hit"},
            {"type": "AnimEndPutPool", "poolName": "EnemyHit", "animName": "play"}]})",
                                          "t/hit");
        pools->InitPool("EnemyHit", tmpl, nullptr, 1, 4, 50);
    }
    wg::PoolManager* pools = nullptr;
};

TEST_F(AnimEndPutPoolTest, EffectReturnsToItsPoolOncePlayedThroughAndReplaysWhenReused) {
    eng::GameObject* fx = pools->GetPoolGo("EnemyHit", nullptr);
    ASSERT_NE(fx, nullptr);
    fx->SetActive(true);
    Frames(5);  // 0.083 s of a 0.1 s animation
    EXPECT_TRUE(fx->activeSelf());
    // Seven frames are 0.117 s, past the two sprites of 0.05 s each.
    Frames(2);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(pools->InactiveCount("EnemyHit"), 1u);

    // The same object comes back, so animator state left over from the first run would show here.
    EXPECT_EQ(pools->GetPoolGo("EnemyHit", nullptr), fx);
    fx->SetActive(true);
    EXPECT_EQ(fx->GetComponent<eng::Animator>()->CurrentSprite(), "hit0") << "replayed from its start";
    Frames(7);
    EXPECT_FALSE(fx->activeSelf());
}

}  // namespace
