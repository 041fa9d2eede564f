#pragma once
// The hero of a battle: the one entity the joystick steers. It takes its hp,
// speed, starting skills and level additions from its hero record, adds the
// props' and wake-up attributes' additions, moves within the map's bounds,
// heals by its recovery stat every 10 seconds, takes hits through its shield
// and damage reduction, and on death revives itself or opens the revive or
// game-over screen. It is the battle run's hero (IBattleHero).
#include <string>
#include <vector>

#include "battle/IBattleHero.h"
#include "battle/PlayerData.h"
#include "engine/core/Handle.h"
#include "engine/coro/Coroutine.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Transform.h"
#include "entity/Entity.h"
#include "entity/PlayerAnim.h"

namespace wg {

class QuadTreeColliderBox;
struct HeroConfig;

// The pictures of one hero on the battle field.
struct HeroLook {
    std::string heroId;
    std::string idleSprite;
    std::string walkSprite;
    ENG_REFLECT(HeroLook, heroId, idleSprite, walkSprite)
};

class Player : public Entity, public IBattleHero {
public:
    static constexpr float ReliveInvincibleTime = 2.0f;  // seconds
    static constexpr float RecoveryInterval = 10.0f;     // seconds between healing ticks
    static constexpr float DeathCheckDelay = 1.0f;       // seconds from death to the revive check
    // Deaths later than this never offer the super revive.
    static constexpr int SuperReliefMaxBattleTime = 900;  // seconds
    // A full super arsenal: this many weapons, all super.
    static constexpr std::size_t FullSuperSkillCount = 6;

    // Authored paths below the hero's node.
    std::string spineTransform = "Body";  // the picture; its x scale mirrors it
    // Empty: the hero's own node, where the monsters' contact looks for the entity.
    std::string playerCollider;              // layer Player
    std::string itemCollider = "PickupBox";  // layer PlayerItemCheck
    // Authored: every shipped hero's pictures; a hero without one keeps the authored look.
    std::vector<HeroLook> heroLooks;

    ENG_REFLECT(Player, firePosTransform, frozenTransform, spineTransform, playerCollider, itemCollider, heroLooks)

    void Init() override;
    eng::Vec3 GetLastMoveDir() const override { return lastMoveDir_; }
    eng::Vec3 GetMoveDir() const override { return moveDir_; }
    BaseSkill* AddOrUpgradeSkill(const std::string& id) override;
    void RemoveSkill(BaseSkill& skill) override;
    void AddHp(int value, bool recordAddHp) override;
    void DecHp(int damage) override;
    void KillSelf() override;
    void OnDead() override;
    void OnDamage(const HitResult& result) override;

    bool CanRelive() const;
    void Relive();
    std::vector<std::string> GetCanSynthesisSuperSkillIds() const;
    bool IsFullSuperSkill() const;
    void OnLvUp(int lv);
    void UpdateMoveSpeed();
    void UpdatePickDistance();
    void CheckAdditionCount();
    // The joystick's heading, a unit vector or zero.
    void OnChangeVelocityDirection(eng::Vec2 v);

    float moveSpeed() const { return moveSpeed_; }
    float pickDistance() const { return pickDistance_; }
    int reliveTime() const { return reliveTime_; }
    float curReliveInvincibleTime() const { return curReliveInvincibleTime_; }
    float recoveryHpDt() const { return recoveryHpDt_; }
    const HeroConfig* heroConfig() const { return heroConfig_; }
    PlayerAnim* playerAnim() const { return playerAnim_.Get(); }

    // IBattleHero
    float GetAdditionCount(AdditionType type) const override { return Entity::GetAdditionCount(type); }
    void AddAdditionCount(const AdditionCount& addition) override { Entity::AddAdditionCount(addition); }
    int Hp() const override { return Entity::Hp(); }
    void GainOrUpgradeSkill(const std::string& skillId) override { AddOrUpgradeSkill(skillId); }
    eng::Vec3 Position() const override { return transform().position(); }
    void SetPosition(eng::Vec3 position) override { transform().SetPosition(position); }
    std::vector<SkillLv> HeldSkills() const override;
    NormalSkillCounts CountNormalSkills() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    BaseSkill* AddSkill(const std::string& id) override;

private:
    void ApplyHeroLook();
    void Move(float dt);
    void StepRecovery(float dt);
    // Adds the entries of levels in (after, upTo] of a list sorted by level.
    void AddAdditionsOfLevels(const std::vector<AdditionCount>& list, int after, int upTo);
    // The same over the hero's own and its wake-up lists.
    void AddHeroAdditionsOfLevels(int after, int upTo);
    void GainSkillMaxHp(const BaseSkill& skill);
    // Max hp and hp grow by ceil(x × max hp).
    void GainMaxHpShare(float x);
    // The max hp a skill restored at its level gave when it was stepped up there.
    void RestoreSkillMaxHp(const BaseSkill& skill);
    void CreateEffectPools();
    void ShowEffect(const std::string& poolName);
    eng::Coroutine DelayCheckRelife();
    void OpenDeathPanel();

    const HeroConfig* heroConfig_ = nullptr;  // config records live for the whole process
    wg::PlayerData* playerData_ = nullptr;    // the run's, owned by the battle manager
    eng::Handle<eng::GameObject> spine_;
    eng::Handle<QuadTreeColliderBox> playerCollider_;
    eng::Handle<QuadTreeColliderBox> itemCollider_;
    eng::Handle<PlayerAnim> playerAnim_;
    eng::Handle<BaseSkill> shieldSkill_;
    std::vector<AdditionCount> heroWakeUpAdditionCount_;
    float moveSpeed_ = 0.0f;
    eng::Vec3 moveDir_;
    eng::Vec3 lastMoveDir_{1.0f, 0.0f, 0.0f};
    float pickDistance_ = 1.0f;
    float recoveryHpDt_ = RecoveryInterval;
    std::string addHpPrefabPoolName_;
    std::string relifePrefabPoolName_;
    int reliveTime_ = 0;
    float curReliveInvincibleTime_ = 0.0f;
    eng::CoroutineId deathCheck_{};
};

}  // namespace wg
