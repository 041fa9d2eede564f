/*
 * Adds amounts into one float sum per kind; Add and Get both pass the range check first, since the
 * kind itself is the array index.
 */
#include "skill/AdditionTable.h"

#include "engine/core/Log.h"

namespace wg {

bool AdditionTable::IsKnown(AdditionType type) {
    const int value = static_cast<int>(type);
    // kSlots is one past ReviveCountUp, so that kind still passes.
    return value >= static_cast<int>(AdditionType::AtkUp) && value < static_cast<int>(kSlots);
}

void AdditionTable::Add(const AdditionCount& addition) {
    if (!IsKnown(addition.type)) {
        eng::Log::Error("未知的属性加成类型, type: {}", static_cast<int>(addition.type));
        return;
    }
    sums_[static_cast<std::size_t>(addition.type)] += addition.count;
}

float AdditionTable::Get(AdditionType type) const {
    return IsKnown(type) ? sums_[static_cast<std::size_t>(type)] : 0.0f;
}

}  // namespace wg
