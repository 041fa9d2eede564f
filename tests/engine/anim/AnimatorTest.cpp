// The animator component shows its current frame on the node's picture.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

namespace {

// Registers a clip set with two looping states: "front" swaps f0 and f1 every 0.1 s, "back" shows
// only b0.
class AnimatorTest : public test::RuntimeTest {
protected:
    void SetUp() override {
        runtime().assets().SetLatencyFrames(0);
        runtime().assets().AddVirtual(
            "anim/walk",
            R"({"states":[{"name":"front","loop":true,"frames":[{"sprite":"f0","duration":0.1},)"
            R"({"sprite":"f1","duration":0.1}]},{"name":"back","loop":true,"frames":[{"sprite":"b0","duration":0.1}]}]})");
    }

    // Builds a node with both components from a template. Its sprite starts as "authored", which
    // is no frame's name, so seeing f0 proves that the animator wrote it.
    eng::GameObject& Walker() {
        auto tmpl = eng::Template::Decode(R"({"name": "Walker", "components": [
            {"type": "Animator", "clips": "anim/walk"}, {"type": "SpriteRenderer", "sprite": "authored"}]})",
                                          "t/walker");
        return eng::Instantiate(*tmpl, nullptr);
    }
};

TEST_F(AnimatorTest, PictureFollowsTheFramesAndTheStateSwitches) {
    eng::GameObject& walker = Walker();
    auto& picture = *walker.GetComponent<eng::render::SpriteRenderer>();
    auto& animator = *walker.GetComponent<eng::Animator>();
    Frames(1);
    EXPECT_EQ(picture.sprite, "f0");
    // 0.12 s in whole fixed steps: past the 0.1 s of f0, but short of 0.2 s, where the loop would
    // return to it.
    Frames(static_cast<int>(0.12f / runtime().options().fixedDeltaTime));
    EXPECT_EQ(picture.sprite, "f1");
    animator.Play("back");
    // No frame runs between Play and this check, so Play itself must update the picture.
    EXPECT_EQ(picture.sprite, "b0") << "shown at once, not a frame later";
}

}  // namespace
