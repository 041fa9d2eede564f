#pragma once
#include <string>
#include <vector>

#include "engine/json/Reflect.h"

namespace wg {

struct AttributeRandomItemElement {
    std::string attributeAdditionId;  // an AttributeAdditionCountConfig id
    float weight = 0.0f;
    ENG_REFLECT(AttributeRandomItemElement, attributeAdditionId, weight)
};

// The weighted pool from which wake-up attributes are drawn.
struct AttributeRandomAdditionCountConfig {
    std::vector<AttributeRandomItemElement> randomList;
    ENG_REFLECT(AttributeRandomAdditionCountConfig, randomList)
};

}  // namespace wg
