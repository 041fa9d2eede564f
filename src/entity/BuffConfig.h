#pragma once
#include "engine/json/Reflect.h"
#include "framework/LoadAssetReference.h"

namespace wg {

class Buff;
class Entity;

enum class BuffType : int {
    Frozen = 1,
};

// What a buff does when it starts, ends or is destroyed with its entity.
using BuffAction = void (*)(Buff& buff, Entity& entity);

// A status that a skill's hits put on their targets.
struct BuffConfig {
    BuffType type{};
    float remainTime = 0.0f;       // base duration, seconds
    TemplateReference buffPrefab;  // effect shown on the target while it runs

    // Null for a type without that action.
    BuffAction GetBuffStartAction() const;
    BuffAction GetBuffEndAction() const;
    // Destroying a buff undoes it the way its end does.
    BuffAction GetBuffDestroyAction() const;

    ENG_REFLECT(BuffConfig, type, remainTime, buffPrefab)
};

}  // namespace wg
