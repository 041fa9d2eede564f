#pragma once
// One skill an entity holds: its level, its own accumulated additions, the
// cooldown-and-fire loop and the damage formula. Behaviour classes derive from
// it and override the steps (Subclass Sandbox):
//   OnLvUp        after every level change (base: raises OnLvUpEvent)
//   OnCreate      once, right after the level-1 additions (base: loads and
//                 pools the effect template, then CreateEnd)
//   OnCreateEnd   once the skill is ready to fire
//   OnRemoveSkill when the owner removes it (base: stops its sound)
//   OnFire        every cooldown, once ready, when it has shots
//   OnUpdate(dt)  each frame the owner steps it (base: the fire loop)
#include <string>

#include "engine/core/Handle.h"
#include "engine/coro/Coroutine.h"
#include "engine/scene/Component.h"
#include "entity/HitResult.h"
#include "framework/CustomEvent.h"
#include "skill/AdditionTable.h"
#include "skill/SkillConfig.h"

namespace wg {

class Entity;

class BaseSkill : public eng::Component {
public:
    // Level 1; the owner lists the skill and then calls CheckAdditionAndOnCreate.
    void Init(Entity& owner, const SkillConfig& config);
    void CheckAdditionAndOnCreate();
    void AddLv();
    // Goes straight to `lv` with one OnLvUp: the additions of every level passed
    // (above the level held, up to `lv`) apply once each, so a restored skill
    // stands as it did when it was stepped up there.
    void AddToLv(int lv);
    // Adds the additions authored for the current level.
    void CheckAdditionCount();
    void AddAdditionCount(const AdditionCount& addition) { additionCountMap_.Add(addition); }
    // This skill's own value, 0 when absent.
    float GetAdditionCount(AdditionType type) const { return additionCountMap_.Get(type); }
    // Own value plus the owner's sum (its own map and its passive skills).
    float GetAllAdditionCount(AdditionType type) const;

    // A fresh roll: ceil((1 + AtkUpPercent) × (base + (int)AtkUp)); 0 for a bad damage range.
    int GetDamage() const;
    // A hit of this skill from `from` on a target at `to`, with a fresh damage roll.
    HitResult CreateHitResult(eng::Vec3 from, eng::Vec3 to);
    // The cooldown after a fire, with the cooldown additions read now.
    float CurrentCooldown() const;

    // The skill is ready to fire.
    void CreateEnd();
    // Has the owner remove this skill at the end of the frame.
    void RemoveSelfDelay();
    void PlaySkillAudio(bool loop);
    void StopSkillAudio();

    // Base fire loop: nothing until ready or without shots; fires when the
    // cooldown runs out and starts the next one.
    void OnUpdateFire(float dt);
    virtual void OnUpdate(float dt) { OnUpdateFire(dt); }

    int Lv() const { return lv_; }
    const SkillConfig& GetSkillConfig() const { return *config_; }
    // Null once the owner is gone.
    Entity* owner() const { return owner_.Get(); }
    const std::string& ID() const { return config_->id; }
    bool IsMaxLv() const { return lv_ >= config_->maxLv; }
    const SkillSynthesis& GetSkillSynthesis() const { return config_->skillSynthesis; }
    bool createEndFlag() const { return createEndFlag_; }
    bool needUpdateFire() const { return needUpdateFire_; }
    float cdTime() const { return cdTime_; }
    // Pool of the effect template, empty until it has loaded.
    const std::string& poolName() const { return poolName_; }

    // The new level, after every level change.
    CustomEvent<int> OnLvUpEvent;

protected:
    // Where a skill's effects live: with the bullets, or among the monsters.
    enum class EffectPoolLayer { Effect, Entity };

    virtual void OnLvUp();
    virtual void OnCreate();
    virtual void OnCreateEnd() {}
    virtual void OnRemoveSkill();
    virtual void OnFire() {}
    // Loads the effect template and pools it under `layer` (the base OnCreate:
    // the effect layer, preload 1, capacity 2), then CreateEnd. Without a
    // template key nothing happens and the skill never fires.
    void LoadEffectPool(EffectPoolLayer layer, int preloadCount, int capacity);

private:
    friend class Entity;
    eng::Coroutine RemoveAtEndOfFrame();
    // Adds the entries of the levels in (after, upTo].
    void AddAdditionsOfLevels(int after, int upTo);

    eng::Handle<Entity> owner_;
    const SkillConfig* config_ = nullptr;  // config records live for the whole process
    int lv_ = 1;
    bool createEndFlag_ = false;
    bool needUpdateFire_ = false;
    bool removeQueued_ = false;
    float cdTime_ = 0.0f;
    int effectIdx_ = -1;  // the playing sound, -1 when none
    std::string poolName_;
    AdditionTable additionCountMap_;
};

}  // namespace wg
