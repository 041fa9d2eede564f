#pragma once
// One application of a timed status on an entity. Its behaviour comes from
// its config's type, taken when the buff is initialised and run at its start,
// end and destroy before the channels of the same name; its owning entity drives it (Entity::AddBuff,
// UpdateBuffTime, DestroyAllBuff) and keeps it for its next application
// (Entity::TakeBuff), so one object serves many uses: Init starts a new one.
#include <any>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "entity/BuffConfig.h"
#include "framework/CustomEvent.h"

namespace wg {

class BaseSkill;
class Entity;

class Buff : public eng::Tracked {
public:
    // The duration is the config's, lengthened by the hitting skill's
    // LastTimeUp and LastTimeUpPercent (its own and its owner's); without a
    // skill, the config's alone.
    void Init(const BaseSkill* skill, const BuffConfig& config);
    // That duration, for a hit that only lengthens a running buff.
    static float Duration(const BaseSkill* skill, const BuffConfig& config);

    // Counts the Inits: tells a use of the object from a later one.
    std::uint32_t useCount() const { return useCount_; }

    // The object that shows the buff on its entity (the freeze's ice), while it does.
    void SetEffect(eng::GameObject& effect) { effect_ = eng::Handle<eng::GameObject>(effect); }
    // That object, no longer held; null when there is none or it is gone.
    eng::GameObject* TakeEffect();

    // Null when absent.
    const std::any* GetParam(std::string_view key) const;
    // Empty when absent.
    std::any GetAndRemoveParam(std::string_view key);
    void SetParam(std::string_view key, std::any value);

    // Keeps the longer of what remains and `time`.
    void SetRemainTime(float time);
    void UpdateBuffTime(float dt);
    bool IsBuffEnd() const { return remainTime_ <= 0.0f; }

    void BuffStart(Entity& entity) { Run(kStart, OnBuffStart, entity); }
    void BuffEnd(Entity& entity) { Run(kEnd, OnBuffEnd, entity); }
    void BuffDestroy(Entity& entity) { Run(kDestroy, OnBuffDestroy, entity); }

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
    std::uint32_t useCount_ = 0;
    eng::Handle<eng::GameObject> effect_;
    std::unordered_map<std::string, std::any> buffParam_;
    // The type's start, end and destroy actions; plain calls, where a
    // subscription per use would allocate per hit.
    enum Moment { kStart, kEnd, kDestroy };
    std::array<BuffAction, 3> actions_{};
    void Run(Moment moment, CustomEvent<Buff*, Entity*>& channel, Entity& entity) {
        if (const BuffAction action = actions_[moment]) action(*this, entity);
        channel.Invoke(this, &entity);
    }
};

}  // namespace wg
