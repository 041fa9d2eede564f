#pragma once
// The delayed save of a manager's record: however many changes a frame makes,
// the file is written once, at the end of that frame (after drawing). A write
// still pending when the owner is destroyed (quitting) happens then.
//
// The record stays dirty until a write succeeds: a failed write (a full disk)
// is logged once and tried again at the end of a later frame, waiting longer
// after each failure, and once more at quit.
#include <functional>
#include <string>
#include <string_view>

#include "engine/coro/Coroutine.h"
#include "engine/scene/Component.h"

namespace wg {

class DelayedSave {
public:
    // `write` answers whether the record reached the disk; `name` names it in the log.
    DelayedSave(eng::Component& owner, std::string_view name, std::function<bool()> write)
        : owner_(owner), name_(name), write_(std::move(write)) {}

    // Schedules the write unless one is already scheduled.
    void Request();
    // Writes now if the record has changes not yet on disk; false when that write failed.
    bool Flush();
    bool dirty() const { return dirty_; }

    // Seconds of real time before the first retry and the longest wait between retries.
    static constexpr float kFirstRetrySeconds = 1.0f;
    static constexpr float kLongestRetrySeconds = 30.0f;

private:
    eng::Coroutine DelaySave();

    eng::Component& owner_;
    std::string name_;
    std::function<bool()> write_;
    eng::CoroutineId pending_;
    bool dirty_ = false;
    bool failing_ = false;  // the last write failed; logged once until one succeeds
};

}  // namespace wg
