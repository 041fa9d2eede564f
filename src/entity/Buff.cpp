/*
 * Keeps one buff's countdown, parameters and effect handle; Init must run before the other calls
 * count, as it stores the config and the actions for start, end and destroy.
 */
#include "entity/Buff.h"

#include <algorithm>
#include <utility>

#include "skill/BaseSkill.h"

namespace wg {

float Buff::Duration(const BaseSkill* skill, const BuffConfig& config) {
    const float lastTimeUp = skill != nullptr ? skill->GetAllAdditionCount(AdditionType::LastTimeUp) : 0.0f;
    const float lastTimeUpPercent =
        skill != nullptr ? skill->GetAllAdditionCount(AdditionType::LastTimeUpPercent) : 0.0f;
    // The percentage scales the flat bonus too: a base of 2 s, 1 s flat and 0.5 give (2 + 1) * 1.5
    // = 4.5 s.
    return (config.remainTime + lastTimeUp) * (1.0f + lastTimeUpPercent);
}

void Buff::Init(const BaseSkill* skill, const BuffConfig& config) {
    // BuffFrozenStart compares this count when its template arrives, so a load begun for an
    // earlier use puts no ice on this one.
    ++useCount_;
    curSkill_ = const_cast<BaseSkill*>(skill);
    config_ = &config;
    buffType_ = config.type;
    remainTime_ = Duration(skill, config);
    effect_.Reset();
    buffParam_.clear();
    actions_ = {config.GetBuffStartAction(), config.GetBuffEndAction(), config.GetBuffDestroyAction()};
}

eng::GameObject* Buff::TakeEffect() {
    eng::GameObject* effect = effect_.Get();
    // Dropping the handle means a second end or destroy finds no effect to give back.
    effect_.Reset();
    return effect;
}

const std::any* Buff::GetParam(std::string_view key) const {
    const auto found = buffParam_.find(std::string(key));
    return found != buffParam_.end() ? &found->second : nullptr;
}

std::any Buff::GetAndRemoveParam(std::string_view key) {
    const auto found = buffParam_.find(std::string(key));
    if (found == buffParam_.end()) return {};
    std::any value = std::move(found->second);
    buffParam_.erase(found);
    return value;
}

void Buff::SetParam(std::string_view key, std::any value) { buffParam_[std::string(key)] = std::move(value); }

void Buff::SetRemainTime(float time) { remainTime_ = std::max(remainTime_, time); }

void Buff::UpdateBuffTime(float dt) { remainTime_ = std::max(0.0f, remainTime_ - dt); }

}  // namespace wg
