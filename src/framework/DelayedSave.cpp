#include "framework/DelayedSave.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace wg {

void DelayedSave::Request() {
    // A write stopped with its owner's deactivation must not leave the flag set forever.
    if (dirty_ && owner_.IsCoroutineRunning(pending_)) return;
    dirty_ = true;
    pending_ = owner_.StartCoroutine(DelaySave());
    if (!pending_.valid()) Flush();  // an inactive owner cannot wait: write at once
}

bool DelayedSave::Flush() {
    if (!dirty_) return true;
    if (!write_()) {
        if (!failing_) eng::Log::Error("存档写入失败，稍后重试: {}", name_);
        failing_ = true;
        return false;
    }
    if (failing_) eng::Log::Info("存档已写入: {}", name_);
    dirty_ = false;
    failing_ = false;
    return true;
}

eng::Coroutine DelayedSave::DelaySave() {
    co_await eng::EndOfFrame();
    // Real time: a retry is due whatever the game's time scale.
    for (float wait = kFirstRetrySeconds; !Flush(); wait = std::min(wait * 2.0f, kLongestRetrySeconds)) {
        co_await eng::WaitForSecondsRealtime(wait);
        co_await eng::EndOfFrame();
    }
}

}  // namespace wg
