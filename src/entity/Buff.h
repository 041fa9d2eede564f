#pragma once
// One application of a timed status on an entity. Its behaviour comes from
// its config's type, attached to the start, end and destroy channels when the
// buff is initialised; its owning entity drives it (Entity::AddBuff,
// UpdateBuffTime, DestroyAllBuff).
#include <any>
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "entity/BuffConfig.h"
#include "framework/CustomEvent.h"

namespace wg {

class BaseSkill;
class Entity;

class Buff : public eng::Tracked {
public:
    // Key of the freeze's effect object (an eng::Handle<eng::GameObject>).
    static constexpr std::string_view kEffectGoKey = "EffectGo";

    // The duration is the config's, lengthened by the hitting skill's
    // LastTimeUp and LastTimeUpPercent (its own and its owner's); without a
    // skill, the config's alone.
    void Init(const BaseSkill* skill, const BuffConfig& config);
    // That duration, for a hit that only lengthens a running buff.
    static float Duration(const BaseSkill* skill, const BuffConfig& config);

    // Null when absent.
    const std::any* GetParam(std::string_view key) const;
    // Empty when absent.
    std::any GetAndRemoveParam(std::string_view key);
    void SetParam(std::string_view key, std::any value);

    // Keeps the longer of what remains and `time`.
    void SetRemainTime(float time);
    void UpdateBuffTime(float dt);
    bool IsBuffEnd() const { return remainTime_ <= 0.0f; }

    void BuffStart(Entity& entity) { OnBuffStart.Invoke(this, &entity); }
    void BuffEnd(Entity& entity) { OnBuffEnd.Invoke(this, &entity); }
    void BuffDestroy(Entity& entity) { OnBuffDestroy.Invoke(this, &entity); }

    BuffType buffType() const { return buffType_; }
    float remainTime() const { return remainTime_; }
    const BuffConfig& config() const { return *config_; }
    // The skill whose hit made the buff; null once that skill is gone.
    BaseSkill* curSkill() const { return curSkill_.Get(); }

    CustomEvent<Buff*, Entity*> OnBuffStart;
    CustomEvent<Buff*, Entity*> OnBuffEnd;
    CustomEvent<Buff*, Entity*> OnBuffDestroy;

private:
    eng::Handle<BaseSkill> curSkill_;
    BuffType buffType_{};
    float remainTime_ = 0.0f;
    const BuffConfig* config_ = nullptr;  // config records live for the whole process
    std::unordered_map<std::string, std::any> buffParam_;
    // The type's start, end and destroy actions, listening for as long as the buff lives.
    std::array<eng::Subscription, 3> actionLinks_;
};

}  // namespace wg
