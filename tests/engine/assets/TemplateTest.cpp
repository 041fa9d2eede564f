/*
 * Checks that a JSON template becomes a tree of game objects with its authored values, and that a
 * live object can be cloned the same way. Decode parses the text once, and Instantiate builds
 * objects from the result or from an existing object. The Speed component makes the rules visible:
 * it has one reflected field, one plain field and a flag set in Awake.
 */
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

namespace {

struct Speed : eng::Component {
    float speed = 1.0f;
    int runtimeHits = 0;  // not authored: clones start from zero
    bool sawChildInAwake = false;
    // Looks for a child, so the flag is true only if the whole tree was built before Awake ran.
    void Awake() override { sawChildInAwake = gameObject().Find("Body") != nullptr; }
    // Just speed is reflected, which is what makes it readable from JSON and copied to clones.
    ENG_REFLECT(Speed, speed)
};

class Templates : public test::RuntimeTest {
protected:
    // Has to come before any Decode, because a component type that is not registered is dropped
    // with a log message.
    void SetUp() override { runtime().components().Register<Speed>("Speed"); }
};

constexpr const char* kEnemy = R"({
  "name": "Enemy", "position": {"x": 1, "y": 2},
  "components": [{"type": "Speed", "speed": 3.5}],
  "children": [{"name": "Body", "active": false, "scale": {"x": -1, "y": 1, "z": 1}}]
})";

TEST_F(Templates, InstantiateBuildsTreeWithAuthoredFieldsAndAwakesAfterTree) {
    auto tmpl = eng::Template::Decode(kEnemy, "templates/Enemy");
    ASSERT_TRUE(tmpl);
    eng::GameObject& go = eng::Instantiate(*tmpl, nullptr);
    EXPECT_EQ(go.name(), "Enemy");
    // The template gives no z, so it stays 0.
    EXPECT_EQ(go.transform().position(), (eng::Vec3{1, 2, 0}));
    auto* speed = go.GetComponent<Speed>();
    ASSERT_NE(speed, nullptr);
    EXPECT_FLOAT_EQ(speed->speed, 3.5f);
    EXPECT_TRUE(speed->sawChildInAwake);
    eng::GameObject* body = go.Find("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->activeSelf());
    EXPECT_FLOAT_EQ(body->transform().localScale().x, -1.0f);
}

TEST_F(Templates, CloningLiveNodeCopiesAuthoredFieldsOnly) {
    auto tmpl = eng::Template::Decode(kEnemy, "templates/Enemy");
    eng::GameObject& original = eng::Instantiate(*tmpl, nullptr);
    // Differs from the template's 3.5, so the clone's 9 can come only from the live object.
    original.GetComponent<Speed>()->speed = 9.0f;
    original.GetComponent<Speed>()->runtimeHits = 4;
    original.SetActive(false);
    eng::GameObject& clone = eng::Instantiate(original, nullptr);
    EXPECT_FALSE(clone.activeSelf());
    EXPECT_FLOAT_EQ(clone.GetComponent<Speed>()->speed, 9.0f);
    EXPECT_EQ(clone.GetComponent<Speed>()->runtimeHits, 0);
    EXPECT_NE(clone.Find("Body"), nullptr);
}

TEST_F(Templates, BadTemplatesAreRefusedOrSkipUnknownParts) {
    eng::LogCapture log;
    // Text cut off in the middle and an object without a name both give no template at all.
    EXPECT_FALSE(eng::Template::Decode("{\"name\":", "t/half"));
    EXPECT_FALSE(eng::Template::Decode(R"({"components": []})", "t/noname"));
    // An unknown component is milder: the template is kept, the part is left out and the log names
    // the type and the template.
    auto tmpl = eng::Template::Decode(R"({"name": "X", "components": [{"type": "Missing"}]})", "t/x");
    ASSERT_TRUE(tmpl);
    EXPECT_TRUE(log.Contains("组件类型不存在 Missing t/x"));
    eng::GameObject& go = eng::Instantiate(*tmpl, nullptr);
    EXPECT_TRUE(go.components().empty());
}

}  // namespace
