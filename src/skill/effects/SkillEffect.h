#pragma once
// The common part of the pooled effects a weapon places in the world (lash,
// flash, meteorite, circle, skeleton, bird blast): the owner and skill it
// hits for, the pool it returns to, its boxes set to its owner's side, and
// the hit itself. Subclasses decide when to hit and when to go (Subclass
// Sandbox): they call Hit and ReturnToPool.
//
// Owner and skill are weak: an effect whose skill is gone (its owner died or
// dropped the weapon) returns to its pool at its next frame instead of
// hitting for a skill that no longer exists.
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace eng {
class Animator;
}

namespace wg {

class BaseSkill;
class Entity;
class QuadTreeColliderBox;

class SkillEffect : public eng::Component {
public:
    Entity* owner() const { return owner_.Get(); }
    BaseSkill* skill() const { return skill_.Get(); }
    const std::string& poolName() const { return poolName_; }
    // Set once Init ran since the last activation; cleared on return.
    bool inUse() const { return inUse_; }

    // The entity a box of the other side belongs to, or null (no entity, or
    // already dead): whom an entering box lets this effect hit.
    static Entity* HitTargetOf(const QuadTreeColliderBox* other);

protected:
    // Finds the effect's box and animation on its node or below and listens
    // to the box. An effect of several boxes finds its own instead.
    void Awake() override;
    QuadTreeColliderBox* colliderBox() const { return colliderBox_.Get(); }
    eng::Animator* animator() const { return anim_.Get(); }
    // Plays `state` of the effect's animation from its start.
    void PlayAnim(std::string_view state) const;

    // Takes owner and skill, puts `boxes` on the owner's side.
    void InitEffect(Entity& owner, BaseSkill& skill, std::string poolName);
    void SetSide(QuadTreeColliderBox* box) const;
    // One hit of the skill on `target`, its direction from `from`. Nothing
    // once the skill is gone.
    void Hit(Entity& target, eng::Vec3 from);
    // Back to the pool (destroyed when it has none); at most once per use.
    void ReturnToPool();
    // The animation has played through once (normalised time 1). An effect
    // without an animator ends at once rather than never returning.
    static bool PlayedThrough(const eng::Animator* anim);
    // Movement, timers and pulses run only while the battle is in play.
    static bool BattleInPlay();
    // True (and the effect returned) when its skill is gone.
    bool ReturnIfOrphaned();

    // Hands the enter events of `box` to OnBoxEnter for the object's whole
    // life, through a subscription it holds rather than a listener that ends
    // with each deactivation: an inactive box meets nothing, and subscribing
    // per use would allocate on every fire.
    void ListenForEnter(QuadTreeColliderBox* box);
    // A box of this effect in use met `other` (valid for the call only).
    virtual void OnBoxEnter(QuadTreeColliderBox& /*own*/, QuadTreeColliderBox* /*other*/) {}

    void Update() override;
    // The frame step of an effect in use whose skill still lives.
    virtual void OnEffectUpdate(float /*dt*/) {}

private:
    static constexpr int kMaxBoxes = 2;
    eng::Handle<QuadTreeColliderBox> colliderBox_;
    eng::Handle<eng::Animator> anim_;
    eng::Subscription listened_[kMaxBoxes];
    int listenedCount_ = 0;
    eng::Handle<Entity> owner_;
    eng::Handle<BaseSkill> skill_;
    std::string poolName_;
    bool ownerIsPlayer_ = false;
    bool inUse_ = false;
};

}  // namespace wg
