#pragma once
#include <cstdint>
#include <string_view>

#include "engine/json/Reflect.h"

namespace wg {

inline constexpr std::string_view ShareDataStoreKey = "ShareData";

// Today's shares; the counts restart at local midnight.
struct ShareDataStore {
    int shareCount = 0;              // message shares
    int shareVideoCount = 0;         // recorded-video shares
    std::int64_t lastShareTime = 0;  // Unix seconds of the last share of either kind
    ENG_REFLECT(ShareDataStore, shareCount, shareVideoCount, lastShareTime)
};

}  // namespace wg
