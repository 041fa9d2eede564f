/*
 * Checks a pool of cloned nodes looked up by id. InitPool preloads inactive clones, GetPoolGo
 * hands out a kept object or makes a clone, and PutPoolGo keeps the returned object or destroys
 * it. The two templates have different names so that a clone reveals its origin, and layer serves
 * as the usual parent.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/PoolManager.h"
#include "support/CaseName.h"
#include "support/TestSupport.h"

namespace {

using ::test::PrintTo;

class PoolManagerTest : public test::RuntimeTest {
protected:
    void SetUp() override {
        pools = &scene().CreateObject("PoolManager").AddComponent<wg::PoolManager>();
        spark = eng::Template::Decode(R"({"name": "Spark"})", "t/spark");
        ring = eng::Template::Decode(R"({"name": "Ring"})", "t/ring");
        layer = &scene().CreateObject("EffectLayer");
    }
    wg::PoolManager* pools = nullptr;
    std::shared_ptr<const eng::Template> spark, ring;
    eng::GameObject* layer = nullptr;
};

TEST_F(PoolManagerTest, PreloadsInactiveClonesUnderParent) {
    // The 2 after the parent is the preload count, and the last argument is the cap on kept
    // objects.
    pools->InitPool("EnemyHit", spark, layer, 2, 4, 50);
    EXPECT_EQ(pools->InactiveCount("EnemyHit"), 2u);
    ASSERT_EQ(layer->childCount(), 2u);
    EXPECT_FALSE(layer->child(0)->activeSelf());
}

TEST_F(PoolManagerTest, SecondInitWithSameIdKeepsFirstTemplateAndPreloadsNothing) {
    pools->InitPool("fx", spark, layer, 1, 1, 0);
    pools->InitPool("fx", ring, layer, 3, 3, 0);
    // A second preload would have made this 1 + 3 = 4.
    EXPECT_EQ(layer->childCount(), 1u);
    // Uses up the one preloaded object, so the next take has to clone and shows which template the
    // pool holds.
    pools->GetPoolGo("fx", layer);
    eng::GameObject* fresh = pools->GetPoolGo("fx", layer);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->name(), "Spark");
}

TEST_F(PoolManagerTest, GetReturnsMostRecentlyReturnedStillInactiveElseClonesUnderParent) {
    pools->InitPool("fx", spark, layer, 0, 2, 0);
    auto& other = scene().CreateObject("Other");
    eng::GameObject* a = pools->GetPoolGo("fx", &other);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->parent(), &other);
    eng::GameObject* b = pools->GetPoolGo("fx", layer);
    pools->PutPoolGo("fx", *a);
    pools->PutPoolGo("fx", *b);
    eng::GameObject* again = pools->GetPoolGo("fx", layer);
    // Last in, first out: b was returned after a.
    EXPECT_EQ(again, b);
    // Taking an object does not activate it; that is left to the caller.
    EXPECT_FALSE(again->activeSelf());
}

TEST_F(PoolManagerTest, ReturningAnObjectTwiceKeepsItOnceSoTwoTakesGetTwoObjects) {
    pools->InitPool("fx", spark, layer, 0, 2, 0);
    eng::GameObject* spent = pools->GetPoolGo("fx", layer);
    ASSERT_NE(spent, nullptr);
    spent->SetActive(true);
    eng::LogCapture log;

    pools->PutPoolGo("fx", *spent);
    pools->PutPoolGo("fx", *spent);

    EXPECT_EQ(pools->InactiveCount("fx"), 1u);
    EXPECT_TRUE(log.Contains("对象重复放回对象池 fx")) << "the second return is a caller's slip";
    // Had the pool kept the object twice, both takes would return the same node and two users
    // would share it.
    eng::GameObject* first = pools->GetPoolGo("fx", layer);
    eng::GameObject* second = pools->GetPoolGo("fx", layer);
    EXPECT_EQ(first, spent);
    EXPECT_NE(second, first);
}

struct CapCase {
    const char* name;
    // Zero or a negative number means no cap.
    int maxCount;
    bool thirdKept;
};

class PoolCap : public PoolManagerTest, public testing::WithParamInterface<CapCase> {};

TEST_P(PoolCap, ReturnBeyondMaxCountDestroys) {
    pools->InitPool("fx", spark, layer, 0, 2, GetParam().maxCount);
    std::vector<eng::Handle<eng::GameObject>> got;
    // Handles are used because the return may destroy an object. With a cap of 2 the first two
    // returns fill the pool and the third object is destroyed; without a cap all three are kept.
    for (int i = 0; i < 3; ++i) got.emplace_back(pools->GetPoolGo("fx", layer));
    for (auto& h : got) pools->PutPoolGo("fx", *h);
    EXPECT_EQ(got[2].IsAlive(), GetParam().thirdKept);
    EXPECT_EQ(pools->InactiveCount("fx"), GetParam().thirdKept ? 3u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PoolCap,
                         testing::Values(CapCase{"Bounded", 2, false}, CapCase{"Unbounded", 0, true},
                                         CapCase{"Negative", -1, true}),
                         test::kCaseName);

TEST_F(PoolManagerTest, UnknownOrEmptyIdGetsNothingAndReturnDestroys) {
    EXPECT_EQ(pools->GetPoolGo("", layer), nullptr);
    EXPECT_EQ(pools->GetPoolGo("nope", layer), nullptr);
    auto& obj = scene().CreateObject("loose");
    eng::Handle<eng::GameObject> h(obj);
    // No pool has this id, so the return destroys the object, and the caller must not use obj
    // afterwards.
    pools->PutPoolGo("", obj);
    EXPECT_FALSE(h);
}

TEST_F(PoolManagerTest, ObjectsThatEndedWithTheirSceneAreSkipped) {
    pools->InitPool("fx", spark, layer, 2, 2, 0);
    // The pool still lists the destroyed node. The next take must pass over it and find the other
    // preloaded one, without cloning.
    eng::Destroy(*layer->child(1));
    Frames(1);
    eng::GameObject* got = pools->GetPoolGo("fx", layer);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(layer->childCount(), 1u);
    EXPECT_EQ(got, layer->child(0));
}

TEST_F(PoolManagerTest, ClearAllForgetsPoolsButKeepsObjects) {
    pools->InitPool("fx", spark, layer, 2, 2, 0);
    // Only the bookkeeping goes; the preloaded nodes stay in the scene under their parent.
    pools->ClearAll();
    EXPECT_FALSE(pools->HasPool("fx"));
    EXPECT_EQ(layer->childCount(), 2u);
}

}  // namespace
