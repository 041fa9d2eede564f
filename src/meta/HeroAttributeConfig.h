#pragma once
#include <string>

#include "engine/json/Reflect.h"
#include "framework/LoadAssetReference.h"
#include "meta/HeroAttributeType.h"

namespace wg {

// One line of the attribute sheet; sheets sort lines by the numeric id.
struct HeroAttributeConfig {
    std::string id;
    std::string attributeName;
    HeroAttributeType attributeType{};
    SpriteReference icon;
    ENG_REFLECT(HeroAttributeConfig, id, attributeName, attributeType, icon)
};

}  // namespace wg
