/*
 * Carries a skill from setup through firing to removal. Init must come first, since nearly every
 * other method reads the config it stores. CheckAdditionAndOnCreate then starts the template load,
 * whose callback reaches CreateEnd and so opens the fire loop. Each owner step counts the cooldown
 * down and calls OnFire. Damage and cooldown are worked out on demand from the skill's own sums
 * plus the owner's, so a new addition counts from the next roll or fire.
 */
#include "skill/BaseSkill.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "entity/Entity.h"
#include "framework/PoolManager.h"
#include "skill/ISkillWorld.h"

namespace wg {

namespace {

// Cooldowns that the additions bring to zero or below still leave a frame's gap.
constexpr float kMinCooldown = 0.01f;

}  // namespace

void BaseSkill::Init(Entity& owner, const SkillConfig& config) {
    owner_ = owner;
    config_ = &config;
    lv_ = 1;
    needUpdateFire_ = config.fireBulletCount > 0;
}

void BaseSkill::CheckAdditionAndOnCreate() {
    // The level-1 additions go in first, so an OnCreate override already reads them.
    CheckAdditionCount();
    OnCreate();
}

void BaseSkill::AddLv() {
    ++lv_;
    CheckAdditionCount();
    OnLvUp();
}

void BaseSkill::AddToLv(int lv) {
    const int held = lv_;
    lv_ = lv;
    // From level 1 to 4 this covers levels 2, 3 and 4; level 1 was applied at creation and must
    // not count twice.
    AddAdditionsOfLevels(held, lv_);
    OnLvUp();
}

void BaseSkill::OnLvUp() { OnLvUpEvent.Invoke(lv_); }

void BaseSkill::CheckAdditionCount() { AddAdditionsOfLevels(lv_ - 1, lv_); }

void BaseSkill::AddAdditionsOfLevels(int after, int upTo) {
    ForEachAdditionOfLevels(config_->additionCountList, after, upTo,
                            [this](const AdditionCount& addition) { AddAdditionCount(addition); });
}

float BaseSkill::GetAllAdditionCount(AdditionType type) const {
    const Entity* holder = owner();
    return GetAdditionCount(type) + (holder != nullptr ? holder->GetAdditionCount(type) : 0.0f);
}

// With a base roll of 11, AtkUp 2.7 and AtkUpPercent 0.5, the flat part is cut to 2 and ceil(1.5 ×
// 13) gives 20.
int BaseSkill::GetDamage() const {
    const std::vector<int>& range = config_->damageRange;
    if (range.size() != 2) {
        eng::Log::Error("技能伤害范围配置有误 SkillName {}", config_->skillName);
        return 0;
    }
    const int base = eng::Random::Shared().Range(range[0], range[1]);
    const int flat = static_cast<int>(GetAllAdditionCount(AdditionType::AtkUp));
    const float pct = GetAllAdditionCount(AdditionType::AtkUpPercent);
    return static_cast<int>(std::ceil((1.0f + pct) * static_cast<float>(base + flat)));
}

HitResult BaseSkill::CreateHitResult(eng::Vec3 from, eng::Vec3 to) {
    // Only x and y count, so a difference in depth does not tilt or shorten the push.
    const eng::Vec2 dir = (to - from).xy().Normalized();
    HitResult hit;
    hit.triggerEntity = owner();
    hit.hitSkill = this;
    hit.damage = GetDamage();
    hit.hitDir = eng::Vec3(dir);
    hit.hitForce = config_->hitForce;
    hit.hitForceTime = config_->hitForceTime;
    return hit;
}

float BaseSkill::CurrentCooldown() const {
    // The flat cut comes before the percentage: cd 2 with CDDec 0.5 and CDDecPercent 0.2 gives 1.5
    // × 0.8 = 1.2 seconds.
    const float cd = (config_->cd - GetAllAdditionCount(AdditionType::CDDec)) *
                     (1.0f - GetAllAdditionCount(AdditionType::CDDecPercent));
    return cd > 0.0f ? cd : kMinCooldown;
}

void BaseSkill::OnUpdateFire(float dt) {
    if (!createEndFlag_ || !needUpdateFire_) return;
    // cdTime_ starts at 0, so the first step after the skill is ready fires at once.
    cdTime_ -= dt;
    if (cdTime_ > 0.0f) return;
    cdTime_ = CurrentCooldown();
    OnFire();
}

void BaseSkill::OnCreate() { LoadEffectPool(EffectPoolLayer::Effect, /*preloadCount=*/1, /*capacity=*/2); }

void BaseSkill::LoadEffectPool(EffectPoolLayer layer, int preloadCount, int capacity) {
    if (config_->effectPrefab.empty()) return;
    // The load may finish after this skill is gone, so the callback holds a handle and checks it
    // instead of capturing this.
    eng::Handle<BaseSkill> self(this);
    // Every monster of a kind holds the same skill: a missing template is
    // logged by the skills that waited for its one load, not by each later one.
    const bool firstLoad = !config_->effectPrefab.loaded();
    config_->effectPrefab.Load(
        [self, firstLoad, layer, preloadCount, capacity](std::shared_ptr<const eng::Template> tmpl) {
            BaseSkill* skill = self.Get();
            if (skill == nullptr) return;
            if (tmpl == nullptr) {
                if (firstLoad) eng::Log::Error("技能特效模板加载失败, id: {}", skill->ID());
                return;
            }
            skill->poolName_ = tmpl->name();
            if (PoolManager* pools = PoolManager::Instance()) {
                ISkillWorld* world = ISkillWorld::Current();
                eng::GameObject* parent = nullptr;
                if (world != nullptr)
                    parent = layer == EffectPoolLayer::Entity ? world->SummonLayer() : world->EffectLayer();
                pools->InitPool(skill->poolName_, tmpl, parent, preloadCount, capacity, /*maxCount=*/0);
            }
            // Reached even without a pool manager, so the skill still becomes ready.
            skill->CreateEnd();
        });
}

void BaseSkill::CreateEnd() {
    createEndFlag_ = true;
    OnCreateEnd();
}

void BaseSkill::OnRemoveSkill() { StopSkillAudio(); }

void BaseSkill::RemoveSelfDelay() {
    // Repeated requests, such as one per frame, start a single coroutine.
    if (removeQueued_) return;
    removeQueued_ = true;
    StartCoroutine(RemoveAtEndOfFrame());
}

eng::Coroutine BaseSkill::RemoveAtEndOfFrame() {
    // Waiting lets a skill ask for removal from inside its own update without leaving the owner's
    // list midway.
    co_await eng::EndOfFrame();
    if (Entity* holder = owner()) holder->RemoveSkill(*this);
}

void BaseSkill::PlaySkillAudio(bool loop) {
    const std::string& path = config_->fireAudioConfig.audioPath;
    if (path.empty()) return;
    if (AudioManager* audio = AudioManager::Instance()) effectIdx_ = audio->PlayEffect(path, loop);
}

void BaseSkill::StopSkillAudio() {
    if (effectIdx_ < 0) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->StopEffect(effectIdx_);
    // Forgetting the index makes a second stop do nothing.
    effectIdx_ = -1;
}

}  // namespace wg
