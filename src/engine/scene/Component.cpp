#include "engine/scene/Component.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace eng {

Component::~Component() { EndHeld(/*destroyed=*/true); }

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return live_; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!enabled) EndHeld(/*destroyed=*/false);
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

void Component::Hold(std::shared_ptr<OwnerBound> bound, OwnerBound::Span span) {
    assert(bound != nullptr && owner_ != nullptr && "Hold needs something to end and a component on a node");
    const bool over = owner_->IsDestroyed() ||
                      (span == OwnerBound::Span::UntilDisabled && !(enabled_ && owner_->activeInHierarchy()));
    if (over) {
        Log::Warning("监听未添加：组件未启用或对象未激活 {}", owner_->name());
        bound->End();
        return;
    }
    // Let go of what ended by other means (a listener removed by hand), so the
    // list stays as long as what is held. Ending it first keeps it from a
    // running invoke once it is no longer watched.
    if (held_.size() >= 8) {
        std::vector<Held> done;
        const auto kept =
            std::stable_partition(held_.begin(), held_.end(), [](const Held& h) { return !h.bound->Ended(); });
        std::move(kept, held_.end(), std::back_inserter(done));
        held_.erase(kept, held_.end());
        for (const Held& h : done) h.bound->End();
    }
    held_.push_back({std::move(bound), span});
}

void Component::EndHeld(bool destroyed) {
    if (held_.empty()) return;
    // Taken out first: ending may run code that holds something new.
    std::vector<Held> ending;
    if (destroyed) {
        ending.swap(held_);
    } else {
        const auto kept = std::stable_partition(
            held_.begin(), held_.end(), [](const Held& h) { return h.span == OwnerBound::Span::UntilDestroyed; });
        std::move(kept, held_.end(), std::back_inserter(ending));
        held_.erase(kept, held_.end());
    }
    for (const Held& h : ending) h.bound->End();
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
