#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace eng {

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return live_; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SetLive(enabled && owner_->activeInHierarchy() && awoken_);
}

void Component::SetLive(bool live) {
    if (live_ == live || destroyed_ || (live && owner_->IsDestroyed())) return;
    live_ = live;
    UpdateRegistry& updates = Runtime::Get().updates();
    if (live) {
        updates.Add(*this);
        OnEnable();
    } else {
        updates.Remove(*this);
        OnDisable();
    }
}

CoroutineId Component::StartCoroutine(Coroutine coroutine) {
    if (destroyed_ || !owner_->activeInHierarchy()) {
        Log::Warning("协程未启动：对象未激活 {}", owner_->name());
        return {};
    }
    Scheduler& scheduler = Runtime::Get().scheduler();
    // Forget finished ones so the list stays as long as what is running.
    if (coroutines_.size() >= 8) {
        std::erase_if(coroutines_, [&](CoroutineId id) { return !scheduler.IsRunning(id); });
    }
    const CoroutineId id = scheduler.Start(std::move(coroutine));
    if (id.valid()) coroutines_.push_back(id);
    return id;
}

void Component::StopCoroutine(CoroutineId id) {
    if (std::find(coroutines_.begin(), coroutines_.end(), id) == coroutines_.end()) return;
    Runtime::Get().scheduler().Stop(id);
}

void Component::StopAllCoroutines() {
    if (coroutines_.empty()) return;
    Scheduler& scheduler = Runtime::Get().scheduler();
    // Stopping may run nothing, but take the list first so a re-entrant start is kept.
    std::vector<CoroutineId> ids;
    ids.swap(coroutines_);
    for (CoroutineId id : ids) scheduler.Stop(id);
}

bool Component::IsCoroutineRunning(CoroutineId id) const {
    return std::find(coroutines_.begin(), coroutines_.end(), id) != coroutines_.end() &&
           Runtime::Get().scheduler().IsRunning(id);
}

namespace {

Coroutine RepeatLoop(float delay, float interval, std::function<void()> action) {
    double next = detail::CurrentScaledTime() + delay;
    // A zero or negative period would spin; once per frame is the fastest.
    const double period = interval > 0.0f ? interval : 0.0;
    while (true) {
        co_await WaitUntilScaledTime(next);
        action();
        next = period > 0.0 ? next + period : detail::CurrentScaledTime();
    }
}

}  // namespace

CoroutineId Component::InvokeRepeating(float delay, float interval, std::function<void()> action) {
    return StartCoroutine(RepeatLoop(delay, interval, std::move(action)));
}

}  // namespace eng
