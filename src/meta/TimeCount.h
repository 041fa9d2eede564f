#pragma once
#include <cstdint>

#include "engine/json/Reflect.h"

namespace wg {

// Events counted within one game day (days restart at 06:00 local time).
struct TimeCount {
    std::int64_t time = 0;  // Unix seconds of the last counted event; 0 when cleared
    int count = 0;
    ENG_REFLECT(TimeCount, time, count)
};

}  // namespace wg
