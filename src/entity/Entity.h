#pragma once
// The common base of the hero and the monsters: hit points, the skills held
// (each in the list of every skill, in one of four kind lists and findable by
// id), the entity's own stat additions, the active buffs and the facing.
// Damage, healing, buffs and death go through the virtual operations, which
// the hero and the monsters override.
//
// Each skill lives on a child node of the entity's node, so the node owns it;
// the lists hold handles. A removed skill's node is destroyed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "entity/BuffConfig.h"
#include "entity/HitResult.h"
#include "skill/AdditionTable.h"
#include "types/AdditionCount.h"
#include "types/AdditionType.h"

namespace eng {
class GameObject;
}

namespace wg {

class BaseSkill;
class Buff;
struct SkillConfig;

class Entity : public eng::Component {
public:
    using SkillList = std::vector<eng::Handle<BaseSkill>>;

    // Authored (subclasses list both in their reflected fields): path of the
    // child node the shots leave from; empty: this node.
    std::string firePosTransform;
    // Authored: path of the child node that parents the frozen effect; empty: this node.
    std::string frozenTransform;

    Entity();
    ~Entity() override;

    // Set-up when the battle scene places the entity; subclasses set hp here.
    virtual void Init() {}

    // A buff for a hit to Init and hand to AddBuff: one this entity kept from
    // an earlier use, else a new one.
    std::unique_ptr<Buff> TakeBuff();
    // Builds kept buffs up to `count` and room to run as many, so that the
    // hits that apply them allocate nothing (a monster's freeze, at spawn).
    void ReserveBuffs(std::size_t count);
    virtual void AddBuff(std::unique_ptr<Buff> buff);
    // Lengthens a running buff of `type` to at least `time` seconds, as
    // AddBuff does for a second one of its type; false when none runs. Lets a
    // hit on a frozen crowd skip building a buff it would throw away.
    bool ExtendRunningBuff(BuffType type, float time);
    virtual eng::Vec3 GetLastMoveDir() const { return {}; }
    virtual eng::Vec3 GetMoveDir() const { return {}; }
    // The skill after one more level, or newly gained at level 1; null when the
    // id has no config.
    virtual BaseSkill* AddOrUpgradeSkill(const std::string& id);
    // The skill set to `lv` (gained first when not held); null when the id has no config.
    virtual BaseSkill* AddOrUpgradeSkillToLv(const std::string& id, int lv);
    // Unlists the skill, runs its removal step and destroys it.
    virtual void RemoveSkill(BaseSkill& skill);
    virtual void AddHp(int value, bool recordAddHp);
    virtual void DecHp(int damage);
    virtual void KillSelf();
    virtual void OnDead() {}
    virtual void OnDamage(const HitResult& /*result*/) {}

    // The world position the shots leave from.
    eng::Vec3 GetFirePos() const;
    // The node parenting effects shown on the entity (its frozen point or itself).
    eng::GameObject& FrozenParent() const;

    // Additions: the entity's own (hero base, props, wake-up, pickups), plus
    // the own values of its passive and hidden passive skills. Weapons' level
    // additions stay with the weapon.
    void AddAdditionCount(const AdditionCount& addCount);
    float GetAdditionCount(AdditionType type) const;
    float GetOwnAdditionCount(AdditionType type) const;

    // Ages every buff and ends the expired ones, in list order.
    void UpdateBuffTime(float dt);
    // Ends every buff through its destroy action and empties the list.
    void DestroyAllBuff();
    const std::vector<std::unique_ptr<Buff>>& BuffList() const { return buffList_; }

    BaseSkill* GetSkillById(std::string_view id) const;
    void AddSkillToListMap(BaseSkill& skill);
    void RemoveSkillListMap(BaseSkill& skill);
    // Steps the weapons, then the hidden skills, then the hidden passive
    // skills; passive skills are never stepped.
    void OnSkillUpdate(float dt);

    const SkillList& AllSkillList() const { return allSkillList_; }
    const SkillList& NormalSkillList() const { return normalSkillList_; }
    const SkillList& PassiveSkillList() const { return passiveSkillList_; }
    const SkillList& HiddenSkillList() const { return hiddenSkillList_; }
    const SkillList& HiddenPassiveSkillList() const { return hiddenPassiveSkillList_; }

    int Hp() const { return hp_; }
    void SetHp(int hp) { hp_ = hp; }
    int MaxHp() const { return maxHp_; }
    void SetMaxHp(int maxHp) { maxHp_ = maxHp; }
    bool IsDead() const { return hp_ <= 0; }
    bool IsFaceRight() const { return isFaceRight_; }
    void SetIsFaceRight(bool faceRight) { isFaceRight_ = faceRight; }
    bool IsPlayer() const { return isPlayer_; }
    void SetIsPlayer(bool isPlayer) { isPlayer_ = isPlayer; }
    eng::GameObject& SelfTransform() const { return gameObject(); }

protected:
    void Awake() override;
    // An unlisted buff (ended, destroyed or not taken), kept for TakeBuff.
    void KeepBuff(std::unique_ptr<Buff> buff);

    // Gains a skill not yet held. Reached only through the two gain operations.
    virtual BaseSkill* AddSkill(const std::string& id);
    // Makes the skill object for a config on its own node: a passive skill, or
    // the behaviour class of its skill type.
    virtual BaseSkill& CreateSkill(eng::GameObject& skillNode, const SkillConfig& config);

private:
    SkillList& KindList(const SkillConfig& config);
    void RemoveSupersededWeapon(const std::string& superId);

    eng::Handle<eng::GameObject> firePos_;
    eng::Handle<eng::GameObject> frozenParent_;
    bool isFaceRight_ = true;
    int hp_ = 1;
    int maxHp_ = 1;
    bool isPlayer_ = false;
    bool hasSkill_ = false;
    SkillList allSkillList_;
    SkillList normalSkillList_;
    SkillList passiveSkillList_;
    SkillList hiddenSkillList_;
    SkillList hiddenPassiveSkillList_;
    AdditionTable additionCountMap_;
    std::vector<std::unique_ptr<Buff>> buffList_;
    std::vector<std::unique_ptr<Buff>> keptBuffs_;
};

}  // namespace wg
