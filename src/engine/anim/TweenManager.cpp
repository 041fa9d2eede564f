/*
 * Plays tweens from a pool of reusable slots. Tick admits pending tweens to the roots and gives
 * each running root its time step; Advance spends that step on delay and loops, and Render writes
 * a value or passes the time on to a sequence's children, which advance the same way. Moving
 * backwards goes through SeekChildren and Seek, which write values but fire no callbacks.
 * Callbacks may kill or complete tweens in mid-step, so those calls only set flags, and slots are
 * freed by KeepRoot at the start or end of a Tick.
 */
#include "engine/anim/TweenManager.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace eng {
namespace {

// Seconds. Frame steps summed in single precision fall short of the exact
// total (120 steps of 1/60 make 1.9999), which would end every tween one frame
// late; a gap this small, far under any frame, counts as reached.
constexpr float kReachedTolerance = 1e-5f;

}  // namespace

TweenBuilder TweenManager::CreateValue(TweenTarget target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                                       Vec3 end, float duration, bool clampToUnit) {
    const TweenHandle handle = Acquire(TweenKind::Value, std::move(target));
    // References like this one are held across user callbacks elsewhere, and callbacks may acquire
    // slots, so slots_ must keep its elements in place when it grows.
    Tween& t = slots_[handle.index_].tween;
    t.get = std::move(get);
    t.set = std::move(set);
    t.to = end;
    t.duration = duration > 0.0f ? duration : 0.0f;
    t.clampToUnit = clampToUnit;
    return TweenBuilder(*this, handle);
}

SequenceBuilder TweenManager::Sequence(TweenTarget target) {
    return SequenceBuilder(*this, Acquire(TweenKind::Sequence, std::move(target)));
}

void TweenManager::PlaceChild(TweenHandle sequence, TweenHandle child, float seconds) {
    Tween* parent = Find(sequence);
    Tween* t = Find(child);
    if (parent == nullptr || t == nullptr) return;
    assert(t != parent && "a sequence cannot contain itself");
    assert(!t->owned && "a tween can belong to one sequence only");
    assert(!t->started && "append a tween to a sequence before its first Tick");
    assert(t->IsFinite() && "a sequence cannot hold an endless tween; loop the sequence instead");
    // The child's handle is still in pending_ or roots_. This flag makes Tick skip it and KeepRoot
    // drop it without freeing the slot, which from now on is released with the sequence.
    t->owned = true;
    parent->lastAppendStart = seconds;
    SequenceItem item;
    item.start = seconds;
    // A bare index is enough: an owned slot cannot be reused before its sequence is released.
    item.child = child.index_;
    // The length includes the child's delay and loops: placed at 1 with a delay of 0.5 and two
    // loops of 1 s, it stretches the sequence to 3.5.
    PlaceItem(*parent, std::move(item), t->TotalDuration());
}

void TweenManager::PlaceCallback(TweenHandle sequence, float seconds, std::function<void()> callback) {
    Tween* parent = Find(sequence);
    if (parent == nullptr || !callback) return;
    SequenceItem item;
    item.start = seconds;
    item.callback = std::move(callback);
    PlaceItem(*parent, std::move(item), 0.0f);
}

void TweenManager::PlaceItem(Tween& sequence, SequenceItem item, float length) {
    assert(!sequence.started && "build a sequence completely before its first Tick");
    item.start = std::max(item.start, 0.0f);
    sequence.duration = std::max(sequence.duration, item.start + length);
    // Sorted by start so that one long step still meets the items in time order.
    const auto at = std::upper_bound(sequence.items.begin(), sequence.items.end(), item.start,
                                     [](float start, const SequenceItem& other) { return start < other.start; });
    // upper_bound lands behind equal starts, so items with the same start run in the order they
    // were added.
    sequence.items.insert(at, std::move(item));
}

TweenHandle TweenManager::Acquire(TweenKind kind, TweenTarget target) {
    std::uint32_t index = 0;
    if (freeSlots_.empty()) {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Slot& slot = slots_[index];
    slot.inUse = true;
    slot.tween.kind = kind;
    slot.tween.target = std::move(target);
    const TweenHandle handle(index, slot.generation);
    // New tweens wait here until the next Tick, so a callback can create one without changing
    // roots_ during the walk.
    pending_.push_back(handle);
    return handle;
}

// Frees a slot and, recursively, the slots of a sequence's children, which no root entry would
// free. Must not run while a step of this tween is on the stack.
void TweenManager::Release(std::uint32_t index) {
    Slot& slot = slots_[index];
    for (const SequenceItem& item : slot.tween.items) {
        if (item.child != kNoTween) Release(item.child);
    }
    slot.tween.Reset();
    slot.inUse = false;
    // The bump makes old handles fail in Find. On overflow it skips 0, which marks a null handle.
    if (++slot.generation == 0) slot.generation = 1;
    freeSlots_.push_back(index);
}

Tween* TweenManager::Find(TweenHandle handle) { return const_cast<Tween*>(std::as_const(*this).Find(handle)); }

const Tween* TweenManager::Find(TweenHandle handle) const {
    if (handle.IsNull() || handle.index_ >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.index_];
    if (!slot.inUse || slot.generation != handle.generation_) return nullptr;
    return &slot.tween;
}

bool TweenManager::IsActive(TweenHandle handle) const {
    const Tween* t = Find(handle);
    // A killed or completed tween can still be found until a Tick sweeps it, so the flags decide.
    return t != nullptr && !t->killed && !t->complete;
}

std::size_t TweenManager::ActiveCount() const {
    const auto running = [this](TweenHandle h) {
        const Tween* t = Find(h);
        return t != nullptr && !t->owned && !t->killed && !t->complete;
    };
    return static_cast<std::size_t>(std::count_if(roots_.begin(), roots_.end(), running) +
                                    std::count_if(pending_.begin(), pending_.end(), running));
}

// Tells whether a handle belongs among the roots, releasing the slot of an ended one on the way.
// Ownership is tested first: a completed child must keep its slot, because its sequence still
// refers to it and may rewind it.
bool TweenManager::KeepRoot(TweenHandle handle) {
    Tween* t = Find(handle);
    if (t == nullptr || t->owned) return false;
    if (t->killed || t->complete) {
        Release(handle.index_);
        return false;
    }
    return true;
}

void TweenManager::Tick(float scaledDt, float unscaledDt) {
    assert(!ticking_ && "TweenManager::Tick was called from a tween callback; tick once per frame");
    ticking_ = true;
    for (const TweenHandle h : pending_) {
        if (KeepRoot(h)) roots_.push_back(h);
    }
    pending_.clear();
    // Index walk: roots_ itself does not change until the walk is over.
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        const std::uint32_t index = roots_[i].index_;
        Tween& t = slots_[index].tween;
        // Callbacks of an earlier root in this walk may have ended this one or placed it in a
        // sequence.
        if (t.killed || t.complete || t.owned) continue;
        playingRoot_ = index;
        t.advancing = true;
        Advance(index, t.unscaled ? unscaledDt : scaledDt);
        t.advancing = false;
        // Carries out a Complete that the tween's own callbacks asked for while Advance was
        // running.
        if (t.completeRequested && !t.killed) RunToEnd(index);
    }
    playingRoot_ = kNoTween;
    // Slots are freed only now, when no step is left on the stack that could still use them.
    std::erase_if(roots_, [this](TweenHandle h) { return !KeepRoot(h); });
    ticking_ = false;
}

void TweenManager::Kill(TweenHandle handle, bool complete) {
    Tween* t = Find(handle);
    if (t == nullptr) return;
    assert(!t->owned && "a tween inside a sequence cannot be killed alone; kill its sequence");
    if (complete) {
        Complete(handle);
    } else {
        // Only marks the tween; it plays no further, and a Tick frees the slot.
        t->killed = true;
    }
}

void TweenManager::Complete(TweenHandle handle) {
    if (!IsActive(handle)) return;
    Tween& t = slots_[handle.index_].tween;
    assert(!t.owned && "a tween inside a sequence cannot be completed alone; complete its sequence");
    if (t.advancing) {
        // Its own step is still on the stack; finish it once that step returns.
        if (!t.finishing) t.completeRequested = true;
        return;
    }
    RunToEnd(handle.index_);
}

void TweenManager::KillByTarget(const void* key, bool complete) {
    if (key == nullptr) return;
    // Completing runs callbacks that may add tweens; those are not matched.
    const std::size_t rootCount = roots_.size();
    const std::size_t pendingCount = pending_.size();
    const auto killIfMatched = [&](TweenHandle h) {
        const Tween* t = Find(h);
        if (t != nullptr && !t->owned && t->target.key == key) Kill(h, complete);
    };
    // Walks by index, not iterator, because a callback run by completing may append to pending_.
    for (std::size_t i = 0; i < rootCount; ++i) killIfMatched(roots_[i]);
    for (std::size_t i = 0; i < pendingCount; ++i) killIfMatched(pending_[i]);
}

// Plays whatever is left in one step, firing the callbacks on the way. Must not be entered while
// the tween is advancing, which is why Complete defers in that case.
void TweenManager::RunToEnd(std::uint32_t index) {
    Tween& t = slots_[index].tween;
    // One tween's callback may complete another, so the root being played is saved and put back
    // for the outer step.
    const std::uint32_t outerRoot = playingRoot_;
    playingRoot_ = index;
    t.advancing = true;
    t.finishing = true;
    t.completeRequested = false;
    // An endless tween ends with the loop it is in.
    if (!t.IsFinite()) t.loops = t.loop + 1;
    // Subtracting a loop's remainder from infinity leaves infinity, so the step never runs out
    // before the last loop ends.
    Advance(index, std::numeric_limits<float>::infinity());
    t.advancing = false;
    // Set even when Advance stopped early, so the tween is gone in either case.
    t.killed = true;
    playingRoot_ = outerRoot;
}

// Asked after callbacks to see whether the step must unwind. It looks at the root, not the child
// being played, because only whole sequences can be killed or completed. Valid only while
// playingRoot_ is set.
bool TweenManager::RootInterrupted() const {
    const Tween& root = slots_[playingRoot_].tween;
    return root.killed || root.completeRequested;
}

// Moves one tween on by dt, carrying time left over from the delay into the first loop and from
// one loop into the next. Children of a sequence come through here too, with the time their parent
// allots them.
void TweenManager::Advance(std::uint32_t index, float dt) {
    Tween& t = slots_[index].tween;
    if (t.complete) return;
    if (t.IsTargetGone()) {
        t.complete = true;  // silently: the target is gone, so are its callbacks' subjects
        return;
    }
    if (t.delayLeft > 0.0f) {
        if (t.delayLeft - dt > kReachedTolerance) {
            t.delayLeft -= dt;
            return;
        }
        // With 0.1 left of the delay and a step of 0.25, the first loop gets 0.15. The max covers
        // a step that fell short within the tolerance.
        dt = std::max(dt - t.delayLeft, 0.0f);
        t.delayLeft = 0.0f;
    }
    // Happens once in a tween's life. Rewinding leaves `started` set, so later passes reuse the
    // same end points and a relative tween does not drift further with each loop.
    if (!t.started) {
        assert((t.IsFinite() || t.duration > 0.0f) &&
               "an endlessly looping tween or sequence needs a duration above zero");
        if (t.kind == TweenKind::Value) t.ResolveValues();
        t.started = true;
    }
    for (;;) {
        if (t.rewindPending) {
            t.rewindPending = false;
            SeekChildren(t, 0.0f);
        }
        const float remaining = t.duration - t.position;
        if (remaining - dt > kReachedTolerance) {
            t.position += dt;
            Render(index);
            return;
        }
        // Each loop's end is rendered even when the step goes beyond it. With a duration of 1,
        // position 0.8 and dt 0.5, this shows 1 and then carries 0.3 into the next loop.
        t.position = t.duration;
        dt = std::max(dt - remaining, 0.0f);
        if (!Render(index)) return;
        // The last loop is not counted up, so LocalTime keeps its direction: a Yoyo tween of two
        // loops ends with loop at 1 and rests on its start value.
        if (t.IsFinite() && t.loop + 1 >= t.loops) {
            // Set before the callback, so that inside it the tween is already inactive and
            // completing it again does nothing.
            t.complete = true;
            if (t.onComplete) t.onComplete();
            return;
        }
        ++t.loop;
        t.position = 0.0f;
        // Rewinding waits for the next loop to play, so a step ending on the loop's
        // end shows the end.
        t.rewindPending = t.kind == TweenKind::Sequence && t.loopType == LoopType::Restart;
        // A zero-length loop moves one loop per step instead of spinning.
        if (dt <= 0.0f || t.duration <= 0.0f) return;
    }
}

// Shows the current position; false tells Advance to stop, because the target is gone or a
// callback ended the root.
bool TweenManager::Render(std::uint32_t index) {
    Tween& t = slots_[index].tween;
    if (t.kind == TweenKind::Value) {
        // Advance checked this only on entry, and callbacks of an earlier loop in the same step
        // may have removed the target since.
        if (t.IsTargetGone()) {
            t.complete = true;
            return false;
        }
        t.set(t.CurrentValue());
    } else if (!PlayChildrenTo(t, t.LocalTime())) {
        return false;
    }
    if (t.onUpdate) {
        t.onUpdate();
        if (RootInterrupted()) return false;
    }
    return true;
}

bool TweenManager::PlayChildrenTo(Tween& sequence, float localTime) {
    // Reached on Yoyo's way back: children are set to the earlier time directly, and callback
    // items do not fire in this direction.
    if (localTime < sequence.playhead) {
        SeekChildren(sequence, localTime);
        return true;
    }
    sequence.playhead = localTime;
    // Items are not added once a sequence plays, so the references stay valid.
    for (SequenceItem& item : sequence.items) {
        // The items are sorted by start, so none after this one is due yet.
        if (localTime < item.start) break;
        if (item.child == kNoTween) {
            // The walk starts at the first item every time; this flag keeps a callback from firing
            // again until SeekChildren clears it.
            if (item.passed) continue;
            item.passed = true;
            item.callback();
        } else {
            const Tween& child = slots_[item.child].tween;
            // Works with the child's total time, not the frame step, so it gets just its share.
            // For a 0.5 s child starting at 1, moving from 1.2 to 1.8 caps played at 0.5 and
            // advances it by 0.3.
            const float played = std::min(localTime - item.start, child.TotalDuration());
            Advance(item.child, std::max(played - item.played, 0.0f));
            item.played = played;
        }
        if (RootInterrupted()) return false;
    }
    return true;
}

void TweenManager::SeekChildren(Tween& sequence, float localTime) {
    const float from = sequence.playhead;
    sequence.playhead = localTime;
    // Only the items the playhead swept over move, latest first, so that of the
    // children sharing a value the one nearest the new time writes it last.
    for (auto it = sequence.items.rbegin(); it != sequence.items.rend(); ++it) {
        const float total = it->child == kNoTween ? 0.0f : slots_[it->child].tween.TotalDuration();
        // Skips items not yet reached and those that ended before the new time. Going from 3 back
        // to 1.5 over children at 0-1, 1-2 and 2-3, the third is put to 0, then the second to 0.5,
        // and the first is left alone.
        if (it->start > from || it->start + total < localTime) continue;
        if (it->child == kNoTween) {
            // Landing exactly on the start re-arms the callback, so one placed at 0 fires again in
            // the next loop.
            it->passed = localTime > it->start;
            continue;
        }
        it->played = Clamp(localTime - it->start, 0.0f, total);
        Seek(it->child, it->played);
    }
}

// Puts a child at an absolute time on its own timeline, delay included, by recomputing its
// playback state instead of stepping. Neither onUpdate nor onComplete runs.
void TweenManager::Seek(std::uint32_t index, float seconds) {
    Tween& t = slots_[index].tween;
    if (t.IsTargetGone()) return;
    // Put back to 0, even a zero-length tween has yet to play.
    t.complete = seconds > 0.0f && seconds >= t.TotalDuration();
    t.delayLeft = std::max(t.delay - seconds, 0.0f);
    const float active = std::max(seconds - t.delay, 0.0f);
    if (!t.started) {
        if (active <= 0.0f) return;  // never moved: nothing to put back
        if (t.kind == TweenKind::Value) t.ResolveValues();
        t.started = true;
    }
    const int lastLoop = t.loops - 1;  // only sequence children seek, and they are finite
    // The cap matters at the very end: with two loops of 1 s, an active time of 2 would give loop
    // 2 at position 0; capped, it is loop 1 at position 1.
    t.loop = t.duration > 0.0f ? std::min(static_cast<int>(active / t.duration), lastLoop) : lastLoop;
    t.position = Clamp(active - static_cast<float>(t.loop) * t.duration, 0.0f, t.duration);
    // The children are placed directly below, so a rewind still waiting would wrongly throw them
    // back to 0.
    t.rewindPending = false;
    if (t.kind == TweenKind::Value) {
        t.set(t.CurrentValue());
    } else {
        SeekChildren(t, t.LocalTime());
    }
}

}  // namespace eng
