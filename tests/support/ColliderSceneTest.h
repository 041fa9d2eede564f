#pragma once
// A collision world per test: the collision scene on a root object and boxes on
// nodes of their own, each box logging what its three channels report as
// "<box> enter|stay|exit <other box>".
#include <string>
#include <vector>

#include "collision/ColliderScene.h"
#include "collision/QuadTreeColliderBox.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

namespace wg::test {

class ColliderSceneTest : public ::test::RuntimeTest {
protected:
    static constexpr eng::Rect kCamera{-8.0f, -8.0f, 16.0f, 16.0f};

    ColliderSceneTest() : colliders_(&scene().CreateObject("BattleRoot").AddComponent<ColliderScene>()) {}

    QuadTreeColliderBox& Box(const std::string& name, ColliderLayerEnum layer, eng::Vec2 at,
                             eng::Vec2 size = {1.0f, 1.0f}) {
        eng::GameObject& node = scene().CreateObject(name);
        node.transform().SetLocalPosition(eng::Vec3(at));
        auto& box = node.AddComponent<QuadTreeColliderBox>();
        box.size = size;
        box.SetColliderLayerEnum(layer);
        Listen(box);
        return box;
    }

    void Listen(QuadTreeColliderBox& box) {
        const std::string self = box.gameObject().name();
        const auto record = [this, self](const char* what) {
            return [this, self, what](QuadTreeColliderBox* other) {
                log_.push_back(self + " " + what + " " + other->gameObject().name());
            };
        };
        listening_.push_back(box.OnColliderEnterEvent.Subscribe(record("enter")));
        listening_.push_back(box.OnColliderExitEvent.Subscribe(record("exit")));
        listening_.push_back(box.OnColliderEvent.Subscribe([this, self](QuadTreeColliderBox* other) {
            if (recordStay_) log_.push_back(self + " stay " + other->gameObject().name());
        }));
    }

    static void MoveTo(QuadTreeColliderBox& box, eng::Vec2 at) { box.transform().SetLocalPosition(eng::Vec3(at)); }

    void Step() { colliders_->OnUpdate(kCamera); }

    // What the channels reported since the last call.
    std::vector<std::string> Reported() {
        std::vector<std::string> out;
        out.swap(log_);
        return out;
    }

    ColliderScene* colliders_;
    std::vector<std::string> log_;
    bool recordStay_ = false;
    std::vector<eng::Subscription> listening_;
};

}  // namespace wg::test
