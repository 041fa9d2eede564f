/*
 * Runs a monster from its record through walking, hits and freezing to its death or removal.
 * InitMonsterConfig must come before Init, which sets speed and hp and registers a crowd agent at
 * the monster's current position. OnUpdate then steps the frame: view and age checks, buffs,
 * movement, contact damage and skills, stopping early once the monster is dead or removed. Walking
 * is computed by the crowd while pushes move the transform directly, and both report the resulting
 * position to the agent so the two agree. OnDamage lowers the hp and hands over to OnDead, whose
 * coroutine ends in RemoveSelf.
 */
#include "entity/Enemy.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "audio/AudioManager.h"
#include "battle/BattleConfig.h"
#include "battle/BattleEvent.h"
#include "battle/BattleItemConfig.h"
#include "battle/BattleManager.h"
#include "battle/MonsterConfig.h"
#include "collision/QuadTreeColliderBox.h"
#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "entity/Buff.h"
#include "entity/EnemyAnim.h"
#include "entity/IEnemyWorld.h"
#include "framework/RandomWeight.h"
#include "meta/TaskManager.h"
#include "platform/analytics/AnalyticsManager.h"
#include "skill/BaseSkill.h"

namespace wg {

namespace {

// For code that needs an installed world. ReleaseAgent and OnFrozenEnd ask IEnemyWorld::Current()
// themselves instead, because they are cleanup and must cope with there being none.
IEnemyWorld& World() {
    IEnemyWorld* world = IEnemyWorld::Current();
    assert(world != nullptr && "install the battle world (IEnemyWorld::Install) before placing monsters");
    return *world;
}

// Null without a battle manager; InitEnemy then uses an hp ratio of 1, and DropBattleItem leaves
// counts unscaled.
const LevelConfig* CurrentLevelConfig() {
    const BattleManager* battle = BattleManager::Instance();
    return battle != nullptr ? battle->LevelData().LevelConfig() : nullptr;
}

const BattleConfig* CurrentBattleConfig() {
    const ConfigManager* configs = ConfigManager::Instance();
    return configs != nullptr ? configs->Single<BattleConfig>() : nullptr;
}

crowd::Vec2 ToCrowd(eng::Vec2 v) { return {v.x, v.y}; }
eng::Vec3 FromCrowd(crowd::Vec2 v) { return {v.x, v.y, 0.0f}; }

// Both sides must be positive, so rectangles that merely share an edge do not overlap.
bool Overlaps(const eng::Rect& a, const eng::Rect& b) {
    const eng::Rect both = a.Overlap(b);
    return both.width > 0.0f && both.height > 0.0f;
}

bool IsCoin(BattleItemType type) {
    return type == BattleItemType::Coin1 || type == BattleItemType::Coin2 || type == BattleItemType::Coin3;
}

// Coins are worth more as the battle goes on: the value of the last entry
// whose time has been reached, 0 before the first.
int CoinValue(const BattleItemConfig& item, int battleTime) {
    int value = 0;
    for (const TimeAddValue& entry : item.timeAddValue) {
        // Stopping at the first later entry relies on the list being sorted by rising time. With
        // entries (0, 1), (60, 2), (120, 3) and a battle time of 75, the third entry ends the loop
        // and the value is 2.
        if (entry.time > battleTime) break;
        value = entry.addValue;
    }
    return value;
}

// Draws one count by weight. The caller skips empty lists beforehand, and a drawn 0 is a valid
// result meaning no drop.
int DrawDropCount(const DropItemCount& drop) {
    RandomWeight<int> counts;
    for (const DropCountRate& rate : drop.countRateList) counts.AddToList(rate.count, rate.weight);
    return counts.RandomItem();
}

}  // namespace

// --- Creation ---

void Enemy::Awake() {
    // The handles taken below may stay null when a child or component is absent, so each use
    // checks them first.
    Entity::Awake();
    colliderBox_ = gameObject().GetComponent<QuadTreeColliderBox>();
    anim_ = gameObject().GetComponent<EnemyAnim>();
    if (!shadowGo.empty()) shadow_ = gameObject().Find(shadowGo);
    eng::GameObject* picture = spriteTransform.empty() ? &gameObject() : gameObject().Find(spriteTransform);
    if (picture != nullptr) sprite_ = picture->GetComponentInChildren<eng::render::SpriteRenderer>(true);
}

void Enemy::OnEnable() {
    if (QuadTreeColliderBox* box = colliderBox_.Get()) {
        // Paired with the removal in OnDisable, so that switching the monster off and on does not
        // leave a listener registered twice.
        box->OnColliderEnterEvent.AddListener(this, &Enemy::OnColliderEnter);
        box->OnColliderExitEvent.AddListener(this, &Enemy::OnColliderExit);
    }
}

void Enemy::OnDisable() {
    if (QuadTreeColliderBox* box = colliderBox_.Get()) {
        box->OnColliderEnterEvent.RemoveListener(this, &Enemy::OnColliderEnter);
        box->OnColliderExitEvent.RemoveListener(this, &Enemy::OnColliderExit);
    }
}

void Enemy::OnDestroy() { ReleaseAgent(); }

// Clearing the id makes a repeated call harmless: Init calls this before adding an agent, so
// initialising again does not leave the former one in the crowd, and OnDestroy calls it last.
void Enemy::ReleaseAgent() {
    if (agentId_.IsNull()) return;
    if (IEnemyWorld* world = IEnemyWorld::Current()) world->Crowd().RemoveAgent(agentId_);
    agentId_ = {};
}

void Enemy::Init() {
    assert(monsterConfig_ != nullptr && "give the monster its record (InitMonsterConfig) before Init");
    SetIsPlayer(false);
    InitEnemy();
    InitSkill();
}

void Enemy::InitEnemy() {
    const MonsterConfig& config = *monsterConfig_;
    moveSpeed_ = config.speed;
    // The crowd may push the speed to twice the walking speed, but the limit is at least 5: a
    // speed of 2 gives 5, a speed of 3 gives 6.
    maxMoveSpeed_ = std::max(config.speed * 2.0f, 5.0f);
    const LevelConfig* level = CurrentLevelConfig();
    const float hpRatio = level != nullptr ? level->monsterHpRatio : 1.0f;
    // Rounding up keeps a small ratio from turning positive hp into 0: 15 hp at a ratio of 1.5
    // gives 23, and 1 hp at 0.2 still gives 1.
    SetMaxHp(static_cast<int>(std::ceil(hpRatio * static_cast<float>(config.hp))));
    SetHp(MaxHp());
    needCheckOutCamera_ = config.recoveryOutCamera;
    needCheckLifeRecovery_ = config.recoveryTime > 0;
    // The freeze, the one buff a monster takes, is built with the monster,
    // and its ice finds room under the monster, so a first freeze allocates nothing.
    if (!config.ignoreFrozenBuff) {
        ReserveBuffs(1);
        eng::GameObject& iceParent = FrozenParent();
        iceParent.ReserveChildren(iceParent.childCount() + 1);
    }
    ReleaseAgent();
    crowd::AgentParams agent;
    // The agent starts where the transform stands now, so the monster has to be placed before
    // Init.
    agent.position = ToCrowd(transform().position().xy());
    agent.radius = agentRadius;
    agent.priority = eng::Clamp(config.priority, 0.0f, 1.0f);
    agent.maxSpeed = maxMoveSpeed_;
    agentId_ = World().Crowd().AddAgent(agent);
    // Gives the first facing and walking direction. Under MoveToPlayerDir OnUpdate does not
    // refresh it, so the monster keeps walking this way unless SetMoveDir is called.
    UpdateMoveDir();
}

void Enemy::InitSkill() {
    for (const std::string& id : monsterConfig_->skillIdList) AddOrUpgradeSkill(id);
}

int Enemy::UniqueId() const {
    // Unique among live objects, which is all a boss bar needs to tell bosses apart.
    const auto address = reinterpret_cast<std::uintptr_t>(this);
    // Folds the upper half of the address into the lower by exclusive or: 0x100000010 becomes 0x10
    // ^ 0x1 = 0x11. Widening to 64 bits first keeps the shift by 32 defined where pointers have 32
    // bits.
    return static_cast<int>(static_cast<std::uint32_t>(address ^ (static_cast<std::uint64_t>(address) >> 32)));
}

// --- Facing and walking ---

void Enemy::UpdateMoveDir() { SetMoveDir(World().HeroPosition() - transform().position()); }

// A zero vector still faces the monster right and plays the front walk, but leaves lastMoveDir_ as
// it was, so there is always a direction to walk in.
void Enemy::SetMoveDir(eng::Vec3 moveDir) {
    SetIsFaceRight(moveDir.x >= 0.0f);
    if (EnemyAnim* anim = anim_.Get()) {
        if (moveDir.y > 0.0f)
            anim->PlayBackMove();
        else
            anim->PlayFrontMove();
    }
    if (eng::render::SpriteRenderer* picture = sprite_.Get()) {
        eng::Transform& t = picture->transform();
        eng::Vec3 scale = t.localScale();
        // Only the sign changes, taken from the absolute value: a scale of 2 becomes -2 facing
        // left and 2 again facing right, however often this runs.
        scale.x = IsFaceRight() ? std::fabs(scale.x) : -std::fabs(scale.x);
        t.SetLocalScale(scale);
    }
    if (moveDir.x != 0.0f || moveDir.y != 0.0f) lastMoveDir_ = eng::Vec3(moveDir.xy().Normalized());
}

void Enemy::AddForce(const ForceVelocity& force) {
    if (forceCount_ == MaxForceCount) {
        // Entries are kept oldest first. With four held, the last three shift down over index 0
        // and the new push goes into index 3.
        std::move(forceList_.begin() + 1, forceList_.end(), forceList_.begin());
        --forceCount_;
    }
    forceList_[static_cast<std::size_t>(forceCount_++)] = force;
}

void Enemy::Move(float dt) {
    // Returning before the pushes are stepped keeps their passTime still, so a push cut short by a
    // freeze carries on after it.
    if (frozen_) return;
    // Walking and pushes exclude each other: while one push is held, the crowd is not asked for a
    // step.
    if (forceCount_ == 0) {
        crowd::Crowd& crowd = World().Crowd();
        if (monsterConfig_->moveRule == MonsterMoveRule::MoveToPlayerDir)
            crowd.Move(agentId_, ToCrowd(lastMoveDir_.xy() * moveSpeed_));
        else
            crowd.SetTarget(agentId_, ToCrowd(World().HeroPosition().xy()), moveSpeed_, maxMoveSpeed_);
        transform().Translate(FromCrowd(crowd.CalculateMovementDelta(agentId_, dt)));
        // The agent must be told the new position, since the next movement delta is computed from
        // the crowd's own record of it.
        crowd.SetPosition(agentId_, ToCrowd(transform().position().xy()));
        return;
    }
    MoveByForces(dt);
}

// Ages each push, drops the finished ones and moves by the sum of the rest. A push that runs out
// in this step adds nothing, and walking resumes on the next frame.
void Enemy::MoveByForces(float dt) {
    eng::Vec3 sum;
    for (int i = 0; i < forceCount_;) {
        ForceVelocity& force = forceList_[static_cast<std::size_t>(i)];
        force.UpdateTime(dt);
        if (force.totalTime <= force.passTime) {
            // Closes the gap in order, so index 0 stays the oldest for AddForce. The next push now
            // sits at i, which is why i does not advance here.
            std::move(forceList_.begin() + i + 1, forceList_.begin() + forceCount_, forceList_.begin() + i);
            --forceCount_;
            continue;
        }
        sum += force.GetCurForce();
        ++i;
    }
    transform().Translate(sum * dt);
    // The crowd learns where the push left the monster.
    World().Crowd().SetPosition(agentId_, ToCrowd(transform().position().xy()));
}

// --- The frame step ---

void Enemy::OnUpdate(float dt) {
    if (IsDead()) return;
    StepHitFlash(dt);
    // Runs before lifeTime_ grows, so the check sees the age as of the previous frame. A true
    // result means the monster has been handed over for removal, and the step must not go on.
    if (needCheckOutCamera_ && CheckOutCamera(dt)) return;
    lifeTime_ += dt;
    if (needCheckLifeRecovery_ && lifeTime_ >= static_cast<float>(monsterConfig_->recoveryTime)) {
        RemoveSilently();
        return;
    }
    // Comes before Move, so a freeze that ends in this step no longer holds the monster back in
    // the same frame.
    UpdateBuffTime(dt);
    if (IsDead()) return;
    Move(dt);
    if (monsterConfig_->moveRule == MonsterMoveRule::MoveToPlayer) UpdateMoveDir();
    StepContactDamage(dt);
    if (IsDead()) return;
    OnSkillUpdate(dt);
}

// True when the monster was removed for staying out of view.
bool Enemy::CheckOutCamera(float dt) {
    const eng::Rect camera = World().CameraBound();
    QuadTreeColliderBox* box = colliderBox_.Get();
    const bool inView =
        box != nullptr ? Overlaps(box->UpdateAABBRect(), camera) : camera.Contains(transform().position().xy());
    // Being in view or younger than MinLifeTime restarts the count, so the time out of view must
    // be unbroken. A monster never seen goes after about 3 + 3 = 6 seconds.
    if (lifeTime_ < MinLifeTime || inView) {
        outCameraTime_ = 0.0f;
        return false;
    }
    outCameraTime_ += dt;
    if (outCameraTime_ < MinOutCameraTime) return false;
    RemoveSilently();
    return true;
}

// Sets the hp directly instead of going through OnDamage, so the kill count and loot of OnDead are
// passed by. Buffs are destroyed before the removal so that a freeze's ice is taken off the
// monster first.
void Enemy::RemoveSilently() {
    SetHp(0);
    DestroyAllBuff();
    RemoveSelf();
}

void Enemy::StepContactDamage(float dt) {
    // The interval runs whether or not the hero is touched, and starts with the monster, so a new
    // one cannot hurt at once. With an interval of 0.5 s, a touch at 0.2 s hurts at about 0.5 s,
    // while a first touch at 2 s hurts on that frame.
    if (!canDamagePlayerNextCollider_) {
        damageDt_ += dt;
        if (damageDt_ >= monsterConfig_->damageInterval) {
            damageDt_ = 0.0f;
            canDamagePlayerNextCollider_ = true;
        }
    }
    Entity* hero = hitPlayer_.Get();
    if (hero == nullptr || !canDamagePlayerNextCollider_) return;
    canDamagePlayerNextCollider_ = false;
    HitResult hit;
    hit.triggerEntity = this;
    hit.damage = monsterConfig_->damage;
    hero->OnDamage(hit);
}

// --- Hits ---

void Enemy::AddBuff(std::unique_ptr<Buff> buff) {
    // An immune monster hands the buff to KeepBuff without starting it, so no ice appears and the
    // agent is not locked.
    if (buff->buffType() == BuffType::Frozen && monsterConfig_ != nullptr && monsterConfig_->ignoreFrozenBuff) {
        KeepBuff(std::move(buff));
        return;
    }
    Entity::AddBuff(std::move(buff));
}

// Called by BuffFrozenStart. The flag stops Move, pushes included, and the lock holds the agent in
// the crowd.
void Enemy::OnFrozenStart(Buff& /*buff*/) {
    frozen_ = true;
    World().Crowd().SetLocked(agentId_, true);
}

// Reached from both the end and the destroy action, so it may run during teardown, when no world
// is installed any more.
void Enemy::OnFrozenEnd(Buff& /*buff*/) {
    frozen_ = false;
    if (IEnemyWorld* world = IEnemyWorld::Current()) world->Crowd().SetLocked(agentId_, false);
}

void Enemy::OnDamage(const HitResult& result) {
    // Further hits on a dying monster are ignored, so OnDead, with its kill count and loot, is not
    // started again by them.
    if (IsDead()) return;
    // Mass is taken off the hit force: a force of 10 on a mass of 4 pushes with 6, and a force of
    // 4 or less does not push at all.
    const float push = result.hitForce - static_cast<float>(monsterConfig_->mass);
    if (push > 0.0f) AddForce(ForceVelocity(result.hitDir, push, result.hitForceTime));
    const eng::Vec3 at = transform().position();
    IEnemyWorld& world = World();
    world.ShowHpDecNum(at, HpDecNumType::Hurt, result.damage);
    world.CreateEnemyHitEffect(at);
    DecHp(result.damage);
    BattleManager* battle = BattleManager::Instance();
    if (const BaseSkill* skill = result.hitSkill; skill != nullptr && battle != nullptr) {
        const SkillConfig& config = skill->GetSkillConfig();
        // Records the full damage of the hit, even where it exceeds the hp that was left.
        if (!config.isHiddenSkill && !config.isPassiveSkill) battle->RecordSkillHurt(skill->ID(), result.damage);
    }
    // Sent after DecHp, so listeners receive the remaining hp, including on the killing hit.
    if (monsterConfig_->isFinalBoss)
        BattleEvent::OnBossHpChange().Invoke(monsterConfig_->id, Hp(), MaxHp(), UniqueId());
    const BattleConfig* battleConfig = CurrentBattleConfig();
    AudioManager* audio = AudioManager::Instance();
    if (battleConfig != nullptr && audio != nullptr && !battleConfig->enemyHitAudio.audioPath.empty())
        audio->PlayEffect(battleConfig->enemyHitAudio.audioPath);
    if (IsDead())
        OnDead();
    else
        StartHitFlash();
}

// A hit during a running flash starts it over from dark.
void Enemy::StartHitFlash() {
    hitFlashTime_ = 0.0f;
    if (eng::render::SpriteRenderer* picture = sprite_.Get()) picture->hitFlash = 0.0f;
}

void Enemy::StepHitFlash(float dt) {
    if (hitFlashTime_ < 0.0f) return;
    hitFlashTime_ += dt;
    eng::render::SpriteRenderer* picture = sprite_.Get();
    if (hitFlashTime_ >= HitFlashRiseTime + HitFlashFallTime) {
        StopHitFlash();
        return;
    }
    if (picture == nullptr) return;
    // Rises to 1 and falls back in a straight line: 0.05 s gives 0.5, 0.1 s gives 1, 0.15 s gives
    // 0.5.
    picture->hitFlash = hitFlashTime_ < HitFlashRiseTime ? hitFlashTime_ / HitFlashRiseTime
                                                         : 1.0f - (hitFlashTime_ - HitFlashRiseTime) / HitFlashFallTime;
}

void Enemy::StopHitFlash() {
    hitFlashTime_ = -1.0f;
    if (eng::render::SpriteRenderer* picture = sprite_.Get()) picture->hitFlash = 0.0f;
}

// --- Death and removal ---

void Enemy::OnDead() {
    // The box is switched off and the held hero dropped first, so the body causes no contacts
    // while it dissolves.
    if (QuadTreeColliderBox* box = colliderBox_.Get()) box->SetEnabled(false);
    hitPlayer_.Reset();
    DestroyAllBuff();
    if (eng::GameObject* shadow = shadow_.Get()) shadow->SetActive(false);
    StopHitFlash();
    if (BattleManager* battle = BattleManager::Instance()) battle->AddHitEnemyCount();
    if (monsterConfig_->isFinalBoss) {
        if (BattleManager* battle = BattleManager::Instance()) battle->RecordKillFinalBoss();
        if (TaskManager* tasks = TaskManager::Instance()) {
            TaskConditionParam param;
            param.bossId = monsterConfig_->id;
            tasks->RecordTask(TaskCondition::KillBoss, param);
        }
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->Report("#killboss");
    }
    if (monsterConfig_->killToWin) {
        // The loot is paid straight into the takings before EndBattleNow, because this path has no
        // dissolve during which it could be dropped and picked up.
        DropBattleItem(true);
        StartCoroutine(KillToWinSequence());
        if (BattleManager* battle = BattleManager::Instance()) battle->EndBattleNow();
        return;
    }
    StartCoroutine(DeathSequence());
}

eng::Coroutine Enemy::DeathSequence() {
    // The dissolve runs on scaled time alongside the drop and the removal.
    float elapsed = 0.0f;
    bool dropped = false;
    while (elapsed < DeadFadeDuration) {
        if (eng::render::SpriteRenderer* picture = sprite_.Get())
            picture->dissolve = eng::Lerp(DeadFadeStart, DeadFadeEnd, elapsed / DeadFadeDuration);
        if (!dropped && elapsed >= DeadDropItemTime) {
            dropped = true;
            DropBattleItem();
        }
        co_await eng::NextFrame();
        elapsed += eng::Runtime::Get().time().deltaTime();
    }
    // Covers a long frame: if elapsed jumps from 0.6 to 1.1, the loop ends without having reached
    // its drop step.
    if (!dropped) DropBattleItem();
    // The loop's last value lies below the end value, so the picture is set to fully dissolved
    // here.
    if (eng::render::SpriteRenderer* picture = sprite_.Get()) picture->dissolve = DeadFadeEnd;
    RemoveSelf();
}

eng::Coroutine Enemy::KillToWinSequence() {
    co_await eng::WaitForSeconds(KillToWinRemoveTime);
    RemoveSelf();
}

void Enemy::DropBattleItem(bool gainNow) {
    const ConfigManager* configs = ConfigManager::Instance();
    BattleManager* battle = BattleManager::Instance();
    if (configs == nullptr || battle == nullptr) return;
    const BattleConfig* battleConfig = configs->Single<BattleConfig>();
    const LevelConfig* level = CurrentLevelConfig();
    for (const DropItemCount& drop : monsterConfig_->dropList) {
        // Immediate payment leaves out the chest entry, the one whose id is dropBoxId.
        if (gainNow && battleConfig != nullptr && drop.dropId == battleConfig->dropBoxId) continue;
        if (drop.countRateList.empty()) continue;
        const BattleItemConfig* item = configs->Table<BattleItemConfig>().Get(drop.dropId);
        if (item == nullptr) {
            eng::Log::Error("掉落道具配置表不存在, id: {}", drop.dropId);
            continue;
        }
        int count = DrawDropCount(drop);
        if (count == 0) continue;
        // Scaled after the zero check and rounded up: 3 items at a ratio of 1.5 become 5, and a
        // positive ratio never reduces a drawn count to nothing.
        if (item->canAddLevelRatio && level != nullptr)
            count = static_cast<int>(std::ceil(level->dropRatio * static_cast<float>(count)));
        int value = item->useEnemyExp ? monsterConfig_->exp : static_cast<int>(item->addValue);
        // For coins the time-based value replaces whatever was chosen above, the monster's exp
        // included.
        if (IsCoin(item->type)) value = CoinValue(*item, battle->BattleTime());
        if (gainNow) {
            // The takings receive the items one by one, each with the full value, while a drop
            // passes the count in a single call.
            for (int i = 0; i < count; ++i) battle->AddItem(drop.dropId, value);
        } else {
            World().DropBattleItem(transform().position(), drop.dropId, count, value);
        }
    }
}

// Callers do this last and leave afterwards, since the world takes over the monster here.
void Enemy::RemoveSelf() {
    hitPlayer_.Reset();
    World().RemoveMonster(*this);
}

void Enemy::RemoveSelfNow() {
    SetHp(0);
    DestroyAllBuff();
    RemoveSelf();
}

// --- Contacts ---

void Enemy::OnColliderEnter(QuadTreeColliderBox* other) {
    if (other == nullptr || other->GetColliderLayerEnum() != ColliderLayerEnum::Player) return;
    Entity* hero = other->gameObject().GetComponent<Entity>();
    // The layer alone is not enough: the object must also carry an entity marked as the player.
    if (hero != nullptr && hero->IsPlayer()) hitPlayer_ = hero;
}

void Enemy::OnColliderExit(QuadTreeColliderBox* other) {
    if (other == nullptr || other->GetColliderLayerEnum() != ColliderLayerEnum::Player) return;
    // Compared first, so that a different box leaving does not end the contact with the held hero.
    if (hitPlayer_ == other->gameObject().GetComponent<Entity>()) hitPlayer_.Reset();
}

}  // namespace wg
