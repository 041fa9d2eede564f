#pragma once
// The delayed save of a manager's record: however many changes a frame makes,
// the file is written once, at the end of that frame (after drawing). A write
// still pending when the owner is destroyed (quitting) happens then.
#include <functional>

#include "engine/coro/Coroutine.h"
#include "engine/scene/Component.h"

namespace wg {

class DelayedSave {
public:
    DelayedSave(eng::Component& owner, std::function<void()> write) : owner_(owner), write_(std::move(write)) {}

    // Schedules the write unless one is already scheduled for this frame.
    void Request();
    // Writes now if a write is scheduled.
    void Flush();
    bool dirty() const { return dirty_; }

private:
    eng::Coroutine DelaySave();

    eng::Component& owner_;
    std::function<void()> write_;
    eng::CoroutineId pending_;
    bool dirty_ = false;
};

}  // namespace wg
