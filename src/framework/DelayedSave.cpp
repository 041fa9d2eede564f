#include "framework/DelayedSave.h"

namespace wg {

void DelayedSave::Request() {
    // A write stopped with its owner's deactivation must not leave the flag set forever.
    if (dirty_ && owner_.IsCoroutineRunning(pending_)) return;
    dirty_ = true;
    pending_ = owner_.StartCoroutine(DelaySave());
    if (!pending_.valid()) Flush();  // an inactive owner cannot wait: write at once
}

void DelayedSave::Flush() {
    if (!dirty_) return;
    dirty_ = false;
    write_();
}

eng::Coroutine DelayedSave::DelaySave() {
    co_await eng::EndOfFrame();
    Flush();
}

}  // namespace wg
