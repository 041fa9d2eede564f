/*
 * Runs coroutines in reusable slots and resumes them in start order. Starting one takes a slot,
 * adds its slot and generation to the run order, and runs it to its first suspension; each phase
 * then walks that order and resumes what is due. A finished or stopped coroutine frees its slot,
 * while its order item stays until compaction and is skipped because the generation no longer
 * matches. BeginFrame must advance the frame number before the frame phase, or coroutines that
 * suspended in the current frame keep waiting.
 */
#include "engine/coro/Scheduler.h"

#include <algorithm>
#include <cassert>

namespace eng {

Scheduler::~Scheduler() {
    for (auto& e : entries_) {
        if (e.handle) e.handle.destroy();
    }
}

CoroutineId Scheduler::Start(Coroutine co) {
    if (!co.valid()) return {};
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    const std::uint32_t generation = nextGeneration_++;
    // Zero marks a free slot, so a wrapped counter skips it.
    if (nextGeneration_ == 0) nextGeneration_ = 1;
    Entry& e = entries_[index];
    e = Entry{};
    e.handle = co.Release();
    e.generation = generation;
    ++live_;
    order_.push_back({index, generation});
    Resume(index);
    const CoroutineId id{index, generation};
    // The coroutine may have finished or been stopped during Resume, which has then already freed
    // its slot.
    return IsRunning(id) ? id : CoroutineId{};
}

const Scheduler::Entry* Scheduler::Find(CoroutineId id) const {
    if (!id.valid() || id.index >= entries_.size()) return nullptr;
    const Entry& e = entries_[id.index];
    return e.generation == id.generation && e.handle ? &e : nullptr;
}

bool Scheduler::IsRunning(CoroutineId id) const {
    const Entry* e = Find(id);
    return e != nullptr && !e->cancelled;
}

void Scheduler::Stop(CoroutineId id) {
    if (Find(id) == nullptr) return;
    Entry& e = entries_[id.index];
    if (e.running) {
        // An executing coroutine cannot be destroyed; Resume sees this flag once it suspends and
        // frees it.
        e.cancelled = true;
    } else {
        Free(id.index);
    }
}

void Scheduler::Free(std::uint32_t index) {
    Entry& e = entries_[index];
    assert(!e.running);
    e.handle.destroy();
    e.handle = {};
    e.generation = 0;
    e.cancelled = false;
    free_.push_back(index);
    --live_;
}

void Scheduler::Resume(std::uint32_t index) {
    // The entry vector may grow while the coroutine runs (it may start others):
    // never hold a reference across resume().
    entries_[index].running = true;
    const auto handle = entries_[index].handle;
    handle.resume();
    Entry& e = entries_[index];
    e.running = false;
    if (handle.done() || e.cancelled) {
        Free(index);
        return;
    }
    e.suspendFrame = frame_;
    e.suspendTick = tick_;
}

bool Scheduler::IsDue(const Entry& e, double scaledTime, double unscaledTime) const {
    // A coroutine suspended in frame 7 is not due until frame 8, even if its time has passed.
    if (e.suspendFrame >= frame_) return false;
    const WaitState& w = e.handle.promise().wait;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::EndOfFrame: return false;
        case WaitKind::ScaledTime: return scaledTime >= w.wakeTime;
        case WaitKind::UnscaledTime: return unscaledTime >= w.wakeTime;
        case WaitKind::Until: return !w.condition || w.condition();
    }
    return false;
}

template <class Due>
void Scheduler::ResumeWhere(Due due) {
    ++tick_;
    // Coroutines started during the loop are appended past this count.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const OrderItem item = order_[i];
        const Entry& e = entries_[item.index];
        if (e.generation != item.generation || !e.handle || e.cancelled || e.running) continue;
        if (due(e)) Resume(item.index);
    }
}

void Scheduler::ResumeFramePhase(double scaledTime, double unscaledTime) {
    ResumeWhere([&](const Entry& e) { return IsDue(e, scaledTime, unscaledTime); });
}

void Scheduler::ResumeEndOfFramePhase() {
    ResumeWhere([this](const Entry& e) {
        // A wait made in the frame phase at tick 1 is met by the end phase at tick 2; one made
        // during that end phase stores 2 and stays for a later one.
        return e.handle.promise().wait.kind == WaitKind::EndOfFrame && e.suspendTick < tick_;
    });
}

void Scheduler::Compact() {
    // Erasing shifts positions, so this must not run inside ResumeWhere's loop.
    std::erase_if(order_, [this](const OrderItem& item) {
        const Entry& e = entries_[item.index];
        return e.generation != item.generation || !e.handle;
    });
}

}  // namespace eng
