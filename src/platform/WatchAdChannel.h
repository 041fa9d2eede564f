#pragma once
// Completed rewarded videos, by the place that offered them: the "#desc" of
// the analytics event "#watchad". The analytics manager listens here.
#include <string>

#include "framework/CustomEvent.h"

namespace wg {

class WatchAdChannel {
public:
    WatchAdChannel() = delete;

    // The place's description, e.g. "金币不足领取".
    static CustomEvent<std::string>& OnWatchAd();
};

}  // namespace wg
