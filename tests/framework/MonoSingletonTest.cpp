/*
 * Checks the one-instance rule of MonoSingleton: the first component holds the slot, a later one
 * is destroyed with its node, and destroying the holder frees the slot. SceneBound counts its
 * hooks in globals, because the counts must outlive the components.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "framework/MonoSingleton.h"
#include "support/TestSupport.h"

namespace {

int g_awakes = 0;
int g_destroys = 0;

class SceneBound : public wg::MonoSingleton<SceneBound> {
protected:
    void OnAwake() override { ++g_awakes; }
    void OnDestroyIns() override { ++g_destroys; }
};

struct Sibling : eng::Component {};

class MonoSingletonTest : public test::RuntimeTest {
protected:
    // The tests share these counters, so each starts from zero.
    void SetUp() override { g_awakes = g_destroys = 0; }
};

TEST_F(MonoSingletonTest, SecondObjectIsDestroyedWithItsWholeNodeWithoutAwake) {
    auto& first = scene().CreateObject("first").AddComponent<SceneBound>();
    auto& node = scene().CreateObject("second");
    eng::Handle<Sibling> sibling(node.AddComponent<Sibling>());
    // The returned reference is dropped, because the node already counts as destroyed when this
    // call returns.
    node.AddComponent<SceneBound>();
    EXPECT_EQ(g_awakes, 1);
    EXPECT_EQ(SceneBound::Instance(), &first);
    EXPECT_FALSE(sibling) << "the duplicate's node goes with every component on it";
    // Gives any delayed tear-down a frame to run before the count is checked.
    Frames(1);
    EXPECT_EQ(g_destroys, 0) << "a destroyed duplicate runs no tear-down";
    EXPECT_EQ(SceneBound::Instance(), &first);
}

TEST_F(MonoSingletonTest, AfterKeptInstanceIsDestroyedANewOneTakesTheSlot) {
    eng::Destroy(scene().CreateObject("a").AddComponent<SceneBound>().gameObject());
    Frames(1);
    EXPECT_FALSE(SceneBound::IsInstance());
    EXPECT_EQ(g_destroys, 1);
    auto& next = scene().CreateObject("b").AddComponent<SceneBound>();
    EXPECT_EQ(SceneBound::Instance(), &next);
    EXPECT_EQ(g_awakes, 2);
}

}  // namespace
