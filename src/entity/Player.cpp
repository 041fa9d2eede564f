/*
 * Runs the hero from battle start to death. Init builds its stats from the hero record, skills,
 * props and wake-up lists, and Update then moves it, steps skills and buffs, and heals it while
 * the battle is in play. Hits enter through OnDamage, pass the invincibility, shield and reduction
 * checks, and reach OnDead, which pauses the battle and starts a delayed check that ends in Relive
 * or a death screen. Max hp shares depend on the max hp at the moment they are taken, so the order
 * of skill gains matters.
 */
#include "entity/Player.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleConfig.h"
#include "battle/BattleEvent.h"
#include "battle/BattleManager.h"
#include "battle/BattlePanelNames.h"
#include "battle/MapManager.h"
#include "collision/QuadTreeColliderBox.h"
#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "entity/IItemWorld.h"
#include "framework/IPanelOpener.h"
#include "framework/JoystickEvent.h"
#include "framework/PoolManager.h"
#include "meta/CommonDataManager.h"
#include "meta/HeroConfig.h"
#include "meta/HeroManager.h"
#include "meta/PropManager.h"
#include "meta/TaskManager.h"
#include "platform/analytics/AnalyticsManager.h"
#include "skill/BaseSkill.h"
#include "skill/IShieldSkill.h"
#include "skill/SkillConfig.h"
#include "skill/SkillDataManager.h"

namespace wg {
namespace {

// A super skill still counts as a weapon here; only hidden and passive skills are left out.
bool IsWeapon(const SkillConfig& config) { return !config.isHiddenSkill && !config.isPassiveSkill; }

// The shield's answers, or null when the hero holds none (or it was removed).
IShieldSkill* ShieldOf(const eng::Handle<BaseSkill>& skill) { return dynamic_cast<IShieldSkill*>(skill.Get()); }

}  // namespace

void Player::Awake() {
    Entity::Awake();
    // An empty path means the hero's own node. A path or component that is not found gives an
    // empty handle, which the users of these handles test for.
    auto boxAt = [this](const std::string& path) {
        eng::GameObject* node = path.empty() ? &gameObject() : gameObject().Find(path);
        return eng::Handle<QuadTreeColliderBox>(node != nullptr ? node->GetComponent<QuadTreeColliderBox>() : nullptr);
    };
    playerCollider_ = boxAt(playerCollider);
    itemCollider_ = boxAt(itemCollider);
    if (eng::GameObject* spine = gameObject().Find(spineTransform)) spine_ = spine->handle();
    playerAnim_ = eng::Handle<PlayerAnim>(gameObject().GetComponentInChildren<PlayerAnim>());
}

// The hero itself is the listener key, so OnDisable can drop this callback, which captures `this`,
// without keeping a token.
void Player::OnEnable() {
    JoystickEvent::OnChangeVelocityDirection().AddListener(this, [this](eng::Vec2 v) { OnChangeVelocityDirection(v); });
}

void Player::OnDisable() { JoystickEvent::OnChangeVelocityDirection().RemoveListener(this); }

// Base hp comes first, then skills, then the level, prop and wake-up additions, and last the saved
// hp of a resumed run. The skills take their max hp share from the max hp set here, so they cannot
// be moved above it.
void Player::Init() {
    BattleManager& battle = *BattleManager::Instance();
    SetIsPlayer(true);
    playerData_ = &battle.PlayerData();
    playerData_->OnLvUp.AddListener(this, [this](int lv) { OnLvUp(lv); });
    heroConfig_ = playerData_->HeroConfig();
    // Without a record heroConfig_ stays null and the rest of the setup is skipped;
    // UpdateMoveSpeed and CheckAdditionCount test for that.
    if (heroConfig_ == nullptr) {
        eng::Log::Error("HeroConfig 不存在 id: {}", playerData_->heroId);
        return;
    }
    ApplyHeroLook();
    moveSpeed_ = heroConfig_->moveSpeed;
    SetMaxHp(heroConfig_->hp);
    SetHp(heroConfig_->hp);
    BattleEvent::OnUpdateHp().Invoke();

    const bool resumed = battle.IsResumeBattle();
    if (resumed) {
        for (const SkillLv& held : battle.ResumeBattleData().skillList) {
            // Restoring a skill at its level does not replay the max hp it gave on the way up, so
            // that is done separately, in the saved order of the skills.
            if (const BaseSkill* skill = AddOrUpgradeSkillToLv(held.skillId, held.lv)) RestoreSkillMaxHp(*skill);
        }
    } else {
        for (const std::string& id : heroConfig_->skillIdList) AddOrUpgradeSkill(id);
    }

    // The range (-1, 0] picks only the level 0 entries. The later call with (0, lv] takes the
    // rest, so no entry is added twice: at level 3 it adds levels 1, 2 and 3.
    AddAdditionsOfLevels(heroConfig_->additionCountList, -1, 0);
    if (const PropManager* props = PropManager::Instance()) {
        for (const auto& [type, value] : props->TotalAdditionCountDict()) AddAdditionCount({0, type, value});
    }
    heroWakeUpAdditionCount_.clear();
    if (HeroManager* heroes = HeroManager::Instance())
        heroWakeUpAdditionCount_ = heroes->GetHeroData(heroConfig_->id).GetWakeUpAdditionCountList();
    AddAdditionsOfLevels(heroWakeUpAdditionCount_, -1, 0);
    // A resumed run starts at its saved level: every level it passed adds its entries.
    AddHeroAdditionsOfLevels(0, playerData_->lv);
    // Pool names are still empty during a first Init, so the max hp gains above play no heal
    // effect.
    CreateEffectPools();

    if (resumed) {
        // The saved hero last recomputed these at a skill change, with every addition in.
        UpdatePickDistance();
        UpdateMoveSpeed();
        // Replaying the max hp gains also raised hp, so the saved value has to be written after
        // them. The clamp keeps it within the rebuilt max hp.
        SetHp(std::clamp(battle.ResumeBattleData().heroHp, 0, MaxHp()));
        BattleEvent::OnUpdateHp().Invoke();
    }
}

// Needs heroConfig_ to be set. The first entry with the hero's id wins, and without one the
// animation names stay as authored.
void Player::ApplyHeroLook() {
    PlayerAnim* anim = playerAnim_.Get();
    if (anim == nullptr) return;
    for (const HeroLook& look : heroLooks) {
        if (look.heroId != heroConfig_->id) continue;
        anim->idleAnimName = look.idleSprite;
        anim->walkAnimName = look.walkSprite;
        // Changing the names alone shows nothing, because the play methods skip a state that is
        // already current.
        anim->ShowCurrent();
        return;
    }
}

void Player::AddAdditionsOfLevels(const std::vector<AdditionCount>& list, int after, int upTo) {
    ForEachAdditionOfLevels(list, after, upTo, [this](const AdditionCount& addition) { AddAdditionCount(addition); });
}

void Player::AddHeroAdditionsOfLevels(int after, int upTo) {
    AddAdditionsOfLevels(heroConfig_->additionCountList, after, upTo);
    AddAdditionsOfLevels(heroWakeUpAdditionCount_, after, upTo);
}

// Adds the entries of the current level only: at level 5 the range is (4, 5]. It must therefore
// run exactly once for each level gained, since a second call would add the same entries again.
void Player::CheckAdditionCount() {
    if (heroConfig_ == nullptr || playerData_ == nullptr) return;
    AddHeroAdditionsOfLevels(playerData_->lv - 1, playerData_->lv);
}

void Player::OnLvUp(int /*lv*/) { CheckAdditionCount(); }

void Player::CreateEffectPools() {
    const BattleConfig* config = ConfigManager::Instance()->Single<BattleConfig>();
    if (config == nullptr) return;
    // The load callbacks may run after the hero is gone, so they hold a handle and check it
    // instead of capturing `this`.
    const eng::Handle<Player> self(this);
    config->playerAddHpPrefab.Load([self](std::shared_ptr<const eng::Template> prefab) {
        Player* hero = self.Get();
        if (hero == nullptr || prefab == nullptr) return;
        // ShowEffect does nothing while the name is empty, so effects asked for before the prefab
        // has loaded are skipped.
        hero->addHpPrefabPoolName_ = prefab->name();
        PoolManager::Instance()->InitPool(prefab->name(), prefab, &hero->gameObject(), 1, 2, 2);
    });
    config->playerRelifeEffPrefab.Load([self](std::shared_ptr<const eng::Template> prefab) {
        Player* hero = self.Get();
        if (hero == nullptr || prefab == nullptr) return;
        hero->relifePrefabPoolName_ = prefab->name();
        PoolManager::Instance()->InitPool(prefab->name(), prefab, &hero->gameObject(), 1, 1, 1);
    });
}

void Player::ShowEffect(const std::string& poolName) {
    if (poolName.empty()) return;
    eng::GameObject* effect = PoolManager::Instance()->GetPoolGo(poolName, &gameObject());
    if (effect == nullptr) return;
    effect->transform().SetPosition(transform().position());
    effect->SetActive(true);
}

// ---- Skills ----------------------------------------------------------------

BaseSkill* Player::AddOrUpgradeSkill(const std::string& id) {
    BaseSkill* skill = Entity::AddOrUpgradeSkill(id);
    if (skill == nullptr) return nullptr;
    const SkillConfig& config = skill->GetSkillConfig();
    CommonDataManager* common = CommonDataManager::Instance();
    // The tip about merging super weapons is recorded before it opens, so later weapons that reach
    // their top level do not show it again.
    if (skill->IsMaxLv() && IsWeapon(config) && !config.isSuper && common != nullptr &&
        !common->GetCommonData().superWeaponMergeTip) {
        common->RecordSuperWeaponMergeTip();
        Panels::OpenUI(kSuperWeaponTipPanel, id);
    }
    // The skill's new level may have changed the additions that pick distance and move speed are
    // computed from, so both are recomputed from the totals.
    UpdatePickDistance();
    UpdateMoveSpeed();
    GainSkillMaxHp(*skill);
    return skill;
}

// Takes the skill's whole share at its present level, not just what the last upgrade added, and
// RestoreSkillMaxHp has to match this.
void Player::GainSkillMaxHp(const BaseSkill& skill) {
    GainMaxHpShare(skill.GetAdditionCount(AdditionType::MaxHpUpPercent));
}

// Hp rises by the same amount as max hp, so the missing hp stays the same. With 80 of 110 hp and x
// = 0.25, a = ceil(27.5) = 28, giving 108 of 138. The gain is not recorded as healing.
void Player::GainMaxHpShare(float x) {
    if (x <= 0.0f) return;
    const int a = static_cast<int>(std::ceil(x * static_cast<float>(MaxHp())));
    SetMaxHp(MaxHp() + a);
    AddHp(a, false);
}

void Player::RestoreSkillMaxHp(const BaseSkill& skill) {
    // Gained at level 1 and upgraded one level at a time, the skill took its
    // share (all levels so far) of the max hp reached at each step: replay them.
    const std::vector<AdditionCount>& list = skill.GetSkillConfig().additionCountList;
    // x keeps growing over the loop, as each step takes the sum so far. With 0.25 at levels 1 and
    // 2 and 100 max hp, level 1 gives 25 (125), then level 2 takes 0.5 of 125, ceil(62.5) = 63,
    // giving 188.
    float x = 0.0f;
    for (int lv = 1; lv <= skill.Lv(); ++lv) {
        ForEachAdditionOfLevels(list, lv - 1, lv, [&x](const AdditionCount& addition) {
            if (addition.type == AdditionType::MaxHpUpPercent) x += addition.count;
        });
        GainMaxHpShare(x);
    }
}

// Adds the skill and then tells the battle record, collection, tasks, analytics and listeners.
// Each manager may be absent and is then skipped; only weapons go into the battle's record.
BaseSkill* Player::AddSkill(const std::string& id) {
    BaseSkill* skill = Entity::AddSkill(id);
    if (skill == nullptr) return nullptr;
    const SkillConfig& config = skill->GetSkillConfig();
    BattleManager* battle = BattleManager::Instance();
    if (IsWeapon(config) && battle != nullptr) battle->RecordAddSkill(id);
    if (SkillDataManager* collection = SkillDataManager::Instance()) collection->PickSkill(id);
    TaskManager* tasks = TaskManager::Instance();
    if (tasks != nullptr) {
        TaskConditionParam param;
        param.skillId = id;
        tasks->RecordTask(TaskCondition::AddSkill, param);
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        const std::int64_t battleTime = battle != nullptr ? battle->BattleTime() : 0;
        analytics->Report("#addskill", AnalyticsEventData{{"#skillid", id}, {"#battletime", battleTime}});
    }
    // Kept as a base skill handle; ShieldOf casts it at each hit, so a removed shield simply reads
    // as null.
    if (config.skillType == SkillEnum::Shield) shieldSkill_ = eng::Handle<BaseSkill>(skill);
    if (config.isSuper && tasks != nullptr) tasks->RecordTask(TaskCondition::AnySuperSkillCount, 1);
    BattleEvent::OnAddSkill().Invoke(id);
    return skill;
}

void Player::RemoveSkill(BaseSkill& skill) {
    // Id, kind and level are copied first because the skill must not be read once
    // Entity::RemoveSkill has taken it away.
    const std::string id = skill.ID();
    const bool weapon = IsWeapon(skill.GetSkillConfig());
    const int lv = skill.Lv();
    Entity::RemoveSkill(skill);
    BattleEvent::OnRemoveSkill().Invoke(id);
    if (BattleManager* battle = BattleManager::Instance(); battle != nullptr && weapon)
        battle->RecordRemoveSkill(id, lv);
    UpdateMoveSpeed();
    UpdatePickDistance();
}

// Computed from the record's base speed each time, so repeated calls do not compound: base 4 with
// additions of 0.25 gives 5.
void Player::UpdateMoveSpeed() {
    if (heroConfig_ == nullptr) return;
    moveSpeed_ = heroConfig_->moveSpeed * (1.0f + GetAdditionCount(AdditionType::HeroMoveSpeedUpPercent));
}

void Player::UpdatePickDistance() {
    // The base distance is 1, so additions of 0.5 make the pickup box 1.5 by 1.5.
    pickDistance_ = 1.0f + GetAdditionCount(AdditionType::PickDistanceUpPercent);
    if (QuadTreeColliderBox* box = itemCollider_.Get()) box->size = {pickDistance_, pickDistance_};
}

std::vector<std::string> Player::GetCanSynthesisSuperSkillIds() const {
    std::vector<std::string> ids;
    for (const eng::Handle<BaseSkill>& handle : NormalSkillList()) {
        const BaseSkill* skill = handle.Get();
        if (skill == nullptr) continue;
        const SkillSynthesis& synthesis = skill->GetSkillSynthesis();
        // The weapon itself must be at its top level, while the partner skill only has to be held,
        // at whatever level.
        if (synthesis.canSynthesis && skill->IsMaxLv() && GetSkillById(synthesis.needSkillId) != nullptr)
            ids.push_back(synthesis.resultSkillId);
    }
    return ids;
}

bool Player::IsFullSuperSkill() const {
    const SkillList& weapons = NormalSkillList();
    // The size test comes first, since all_of would accept an empty or short list of super
    // weapons.
    if (weapons.size() < FullSuperSkillCount) return false;
    return std::all_of(weapons.begin(), weapons.end(), [](const eng::Handle<BaseSkill>& handle) {
        const BaseSkill* skill = handle.Get();
        return skill != nullptr && skill->GetSkillConfig().isSuper;
    });
}

std::vector<SkillLv> Player::HeldSkills() const {
    std::vector<SkillLv> held;
    for (const eng::Handle<BaseSkill>& handle : AllSkillList()) {
        if (const BaseSkill* skill = handle.Get()) held.push_back({skill->ID(), skill->Lv()});
    }
    return held;
}

NormalSkillCounts Player::CountNormalSkills() const {
    NormalSkillCounts counts;
    for (const eng::Handle<BaseSkill>& handle : NormalSkillList()) {
        if (const BaseSkill* skill = handle.Get())
            (skill->GetSkillConfig().isSuper ? counts.super : counts.normal) += 1;
    }
    return counts;
}

// ---- Movement and the frame ------------------------------------------------

void Player::OnChangeVelocityDirection(eng::Vec2 v) {
    moveDir_ = {v.x, v.y, 0.0f};
    PlayerAnim* anim = playerAnim_.Get();
    // The threshold is on the squared length, so headings shorter than 0.00001 count as standing
    // still. Facing and lastMoveDir_ then keep their last values, which leaves aiming code a
    // usable direction. A purely vertical heading has x = 0 and faces right.
    if (v.SqrLength() >= 1e-10f) {
        SetIsFaceRight(v.x >= 0.0f);
        lastMoveDir_ = moveDir_;
        if (eng::GameObject* spine = spine_.Get())
            spine->transform().SetLocalScale({IsFaceRight() ? 1.0f : -1.0f, 1.0f, 1.0f});
        // At zero hp neither animation starts, so moving the joystick cannot replace the dead
        // picture.
        if (Hp() > 0 && anim != nullptr) anim->PlayWalkAnim();
    } else if (Hp() > 0 && anim != nullptr) {
        anim->PlayIdleAnim();
    }
}

// Outside play nothing here advances: movement, skills, healing, buffs and the invincibility after
// a revive all stand still.
void Player::Update() {
    const BattleManager* battle = BattleManager::Instance();
    if (battle == nullptr || !battle->IsInPlay()) return;
    const float dt = eng::Runtime::Get().time().deltaTime();
    Move(dt);
    OnSkillUpdate(dt);
    StepRecovery(dt);
    // A buff a monster's skill puts on the hero would otherwise never run out.
    UpdateBuffTime(dt);
    if (curReliveInvincibleTime_ > 0.0f) curReliveInvincibleTime_ = std::max(0.0f, curReliveInvincibleTime_ - dt);
}

void Player::Move(float dt) {
    const eng::Vec3 d = moveDir_ * (moveSpeed_ * dt);
    const MapManager* map = MapManager::Instance();
    eng::Vec3 pos = transform().position() + d;
    // The bound is used as a half extent around the origin, each axis on its own: with a bound of
    // 10, a step from 9.9 to 10.2 ends at 10. It must not be negative, as std::clamp needs low <=
    // high.
    if (map != nullptr && map->HasXBound()) pos.x = std::clamp(pos.x, -map->BoundSize().x, map->BoundSize().x);
    if (map != nullptr && map->HasYBound()) pos.y = std::clamp(pos.y, -map->BoundSize().y, map->BoundSize().y);
    transform().SetPosition(pos);
}

void Player::StepRecovery(float dt) {
    if (Hp() >= MaxHp()) return;  // the countdown waits at full hp
    recoveryHpDt_ -= dt;
    if (recoveryHpDt_ > 0.0f) return;
    // The countdown restarts in full even when the heal is zero, in which case AddHp ignores it. A
    // recovery of 3 with 0.5 extra gives 4.5, healed as 5.
    recoveryHpDt_ = RecoveryInterval;
    const float heal =
        GetAdditionCount(AdditionType::HpRecoveryUp) * (1.0f + GetAdditionCount(AdditionType::HpRecoveryUpPercent));
    AddHp(static_cast<int>(std::ceil(heal)), true);
}

// ---- Hp, hits, death and revives -------------------------------------------

void Player::AddHp(int value, bool recordAddHp) {
    // Hp stops at max hp, but the recorded and displayed number is the full value: 20 healed at 95
    // of 100 gives 100 hp and shows 20.
    if (value <= 0) return;
    SetHp(std::min(MaxHp(), Hp() + value));
    if (recordAddHp) {
        if (BattleManager* battle = BattleManager::Instance()) battle->RecordAddHp(value);
    }
    ShowEffect(addHpPrefabPoolName_);
    if (IItemWorld* world = IItemWorld::Current()) world->ShowHpDecNum(Position(), HpDecNumType::AddHp, value);
    BattleEvent::OnUpdateHp().Invoke();
}

void Player::DecHp(int damage) {
    SetHp(std::max(0, Hp() - damage));
    BattleEvent::OnUpdateHp().Invoke();
}

void Player::OnDamage(const HitResult& result) {
    // Ignoring hits at zero hp keeps OnDead from running again for each further hit.
    if (Hp() <= 0 || curReliveInvincibleTime_ > 0.0f) return;
    if (IShieldSkill* shield = ShieldOf(shieldSkill_)) {
        if (shield->HasShield()) {
            // A standing shield absorbs the whole hit whatever its damage, and is used up by it.
            shield->HideShield();
            return;
        }
        if (shield->IsInvincible()) return;
    }
    // The reduction drops its fraction, and a hit always costs at least 1 hp: damage 10 with 3.7
    // reduction costs 7, damage 2 with 5 costs 1.
    const int reduction = static_cast<int>(GetAdditionCount(AdditionType::DamageDown));
    DecHp(std::max(1, result.damage - reduction));
    if (Hp() <= 0) OnDead();
}

void Player::OnDead() {
    eng::Log::Info("Player Dead");
    if (BattleManager* battle = BattleManager::Instance()) battle->PauseBattle();
    if (PlayerAnim* anim = playerAnim_.Get()) anim->PlayDeadAnim();
    // Stopping an earlier check first leaves one pending at most, so a second death call cannot
    // revive or open a screen twice.
    StopCoroutine(deathCheck_);
    deathCheck_ = StartCoroutine(DelayCheckRelife());
}

// reliveTime_ counts revives already used: with one revive granted, 0 < 1 allows the first and 1 <
// 1 refuses the next.
bool Player::CanRelive() const { return reliveTime_ < static_cast<int>(GetAdditionCount(AdditionType::ReviveCountUp)); }

eng::Coroutine Player::DelayCheckRelife() {
    // Delayed steps run on while the battle is paused.
    co_await eng::WaitForSeconds(DeathCheckDelay);
    if (CanRelive()) {
        Relive();
        co_return;
    }
    OpenDeathPanel();
}

void Player::OpenDeathPanel() {
    const BattleManager& battle = *BattleManager::Instance();
    const CommonDataManager* common = CommonDataManager::Instance();
    const bool usedSuperBefore = common != nullptr && common->GetCommonData().useSuperRelifeCount > 0;
    // One reason is enough to skip the offer. A death at exactly 900 seconds can still get it,
    // since the comparison is strict.
    const bool gameOver = usedSuperBefore || battle.BattleTime() > SuperReliefMaxBattleTime ||
                          battle.HasUseSuperRelife() || IsFullSuperSkill();
    // A super revive that cannot be offered reads as declined.
    if (gameOver) {
        BattleManager::OpenGameOverPanel();
    } else {
        Panels::OpenUIOrSkip(kSuperReliefPanel, {}, &BattleManager::OpenGameOverPanel);
    }
}

void Player::Relive() {
    // The time runs down only in Update during play, so it starts counting once ResumeBattle below
    // has let the battle go on.
    curReliveInvincibleTime_ = ReliveInvincibleTime;
    reliveTime_ += 1;
    AddHp(MaxHp(), false);
    ShowEffect(relifePrefabPoolName_);
    if (IItemWorld* world = IItemWorld::Current()) world->ShowRelifeText();
    if (PlayerAnim* anim = playerAnim_.Get()) anim->PlayIdleAnim();
    if (BattleManager* battle = BattleManager::Instance()) battle->ResumeBattle();
}

void Player::KillSelf() {
    // Marks all granted revives as used, and the flags below mark the battle's other revives as
    // used, so the delayed check ends at the game-over screen. DecHp is called directly, so
    // shield, reduction and invincibility do not apply.
    reliveTime_ = static_cast<int>(GetAdditionCount(AdditionType::ReviveCountUp));
    if (BattleManager* battle = BattleManager::Instance()) {
        battle->SetHasWatchAdRelive(true);
        battle->SetHasUseSuperRelife(true);
    }
    DecHp(MaxHp());
    OnDead();
}

}  // namespace wg
