#pragma once
#include "engine/json/Reflect.h"
#include "framework/LoadAssetReference.h"

namespace wg {

enum class BuffType : int {
    Frozen = 1,
};

// A status that a skill's hits put on their targets.
struct BuffConfig {
    BuffType type{};
    float remainTime = 0.0f;       // base duration, seconds
    TemplateReference buffPrefab;  // effect shown on the target while it runs
    ENG_REFLECT(BuffConfig, type, remainTime, buffPrefab)
};

}  // namespace wg
