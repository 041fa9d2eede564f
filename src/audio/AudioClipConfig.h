#pragma once
#include <string>

#include "engine/json/Reflect.h"

namespace wg {

// A sound by its asset address; empty plays nothing.
struct AudioClipConfig {
    std::string audioPath;
    ENG_REFLECT(AudioClipConfig, audioPath)
};

}  // namespace wg
