#pragma once
#include <string>
#include <vector>

#include "engine/json/Reflect.h"
#include "types/AdditionType.h"

namespace wg {

class AdditionDescConfig;

// One stat modifier. `lv` is the skill level in a skill's list; in hero, prop and
// wake-up lists 0 means "from battle start" and N "from battle level N".
struct AdditionCount {
    int lv = 0;
    AdditionType type{};
    float count = 0.0f;

    // The description format of `type` with `count` as its {0}; empty without a format.
    std::string GetDesc(const AdditionDescConfig& descs) const;

    ENG_REFLECT(AdditionCount, lv, type, count)
};

// Calls `apply` on each entry of `list` (sorted by level) whose level lies in
// (after, upTo], in order: reaching a level from `after` takes every level passed.
template <class Apply>
void ForEachAdditionOfLevels(const std::vector<AdditionCount>& list, int after, int upTo, Apply&& apply) {
    for (const AdditionCount& addition : list) {
        if (addition.lv > upTo) break;
        if (addition.lv > after) apply(addition);
    }
}

}  // namespace wg
