#pragma once
// A pickup lying on the battlefield. The map lists it with the cell it was
// placed in, so that a recycled cell takes its auto-recycled items with it.
// Touched by the hero's pick-up box or a magnet, it is collected once: it
// flies to the hero, accelerating, and is paid out on arrival (or at once),
// then drops its extra item, plays its sound and is destroyed.
#include <functional>
#include <string>
#include <string_view>

#include "battle/BattleItemAccelConfig.h"
#include "battle/BattleItemConfig.h"
#include "battle/MapPickup.h"
#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/json/Reflect.h"

namespace eng::render {
class SpriteRenderer;
}

namespace wg {

class QuadTreeColliderBox;

class BattleItem : public MapPickup {
public:
    static constexpr std::string_view kMagnetTag = "MagnetSkill";

    // Authored for items placed on map tiles; set by InitItem otherwise.
    std::string itemId;
    int itemValue = 0;

    ENG_REFLECT(BattleItem, itemId, itemValue)

    // Takes the item's kind (its config stays null for an unknown id) and
    // payout value, and the map cell under its current position (cell (0, 0)
    // when no map exists). Draws the picture under the combatants, except a boss door.
    void InitItem(std::string_view id, int value);

    // Collected: the box stops meeting pick-ups.
    void Drop();
    bool IsDrop() const { return beDrop_; }
    // Flies to `target`, drawn above the combatants; `endCb` runs on arrival.
    void FlyTo(eng::GameObject& target, std::function<void()> endCb);
    bool IsFlying() const { return flyTo_.IsAlive(); }
    float curVelocity() const { return curVelocity_; }
    // The extra drop, the sound, and the item's removal.
    void OpenItem();
    void PlayAudio() const;
    // The glide of a fresh drop to its resting point.
    void ScatterTo(eng::Vec3 to, float seconds);

    const BattleItemConfig* ItemConfig() const { return itemConfig_; }
    int ItemValue() const { return itemValue; }
    bool AutoRecycle() const override { return itemConfig_ != nullptr && itemConfig_->autoRecycle; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnColliderEnter(QuadTreeColliderBox* other);
    void OnFlyEnd();

    // Non-owning: config records live, unchanged, for the whole process.
    const BattleItemConfig* itemConfig_ = nullptr;
    eng::Handle<QuadTreeColliderBox> colliderBox_;
    eng::Handle<eng::render::SpriteRenderer> sprite_;
    BattleItemAccelConfig accelConfig_;
    float curVelocity_ = 0.0f;  // world units per frame step
    bool beDrop_ = false;
    bool hasInit_ = false;
    eng::Handle<eng::GameObject> flyTo_;
    std::function<void()> flyEndCb_;
    eng::TweenHandle scatter_;
};

// The value of an item that no monster priced: a coin's by the battle time
// (the last `timeAddValue` entry reached, 0 before the first), any other's
// `addValue` truncated toward zero.
int BattleItemValue(const BattleItemConfig& config, int battleTime);

}  // namespace wg
