/*
 * Hands out one process-wide channel, built on first use and never destroyed.
 */
#include "platform/WatchAdChannel.h"

#include "engine/core/NoDestructor.h"

namespace wg {

CustomEvent<std::string>& WatchAdChannel::OnWatchAd() {
    static eng::NoDestructor<CustomEvent<std::string>> channel;
    return *channel;
}

}  // namespace wg
