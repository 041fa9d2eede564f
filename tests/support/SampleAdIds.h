#pragma once
// Ad ids of the shape the deployment file holds, one code id per placement.
#include "platform/ads/AdIdConfig.h"

namespace test {

inline wg::AdIdConfig SampleAdIds() {
    wg::AdIdConfig ids;
    ids.appId = "5000001";
    ids.roomRewardVideoId = "900000001";
    ids.battleRewardVideoId = "900000002";
    ids.userId = "user123";
    ids.mediaExtra = "media_extra";
    return ids;
}

}  // namespace test
