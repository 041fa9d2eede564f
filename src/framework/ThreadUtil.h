#pragma once
// Hands callbacks from platform threads (the ad SDK's) to the main thread:
// they run in the next frame, before any per-frame step, in the order posted.
// A callback posted while a batch runs waits for the following frame.
#include <functional>
#include <string_view>

#include "framework/MonoSingleton.h"

namespace wg {

class ThreadUtil : public MonoSingleton<ThreadUtil> {
public:
    static constexpr std::string_view kTypeName = "ThreadUtil";

    // Creates the persistent "ThreadUtil" node unless it exists.
    static void CreateIns();
    // Any thread. Dropped unrun once the runtime has shut down.
    static void RunInMainThread(std::function<void()> cb);
};

}  // namespace wg
