#pragma once
// Runs every tween and sequence of the game. The runtime owns one and ticks it
// once per frame; tests construct their own.
//
// A tween drives a value through a getter and a setter pair and never holds a
// pointer to its target: TweenTarget tells it which object it belongs to and
// whether that object still exists. Callbacks may create, kill and complete
// tweens (their own included) at any time: changes made during Tick take
// effect when the walk over the running tweens is over, and a tween created
// during Tick first moves on the next one.
//
// Storage is pooled: once the pool has grown to the game's peak, creating,
// ticking and finishing tweens allocates nothing beyond the callbacks' own
// captures.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenBuilder.h"

namespace eng {

class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Tweens the value read by `get` and written by `set` (a float, Vec2 or Vec3)
    // to `end` over `duration` seconds.
    template <TweenValue T, class Get, class Set>
    TweenBuilder To(TweenTarget target, Get get, Set set, T end, float duration) {
        return CreateValue(
            std::move(target), [get = std::move(get)]() { return PackTweenValue(T(get())); },
            [set = std::move(set)](Vec3 v) { set(UnpackTweenValue<T>(v)); }, PackTweenValue(end), duration, false);
    }

    // A transparency tween: as To, but the value written stays within [0, 1].
    template <class Get, class Set>
    TweenBuilder Alpha(TweenTarget target, Get get, Set set, float end, float duration) {
        return CreateValue(
            std::move(target), [get = std::move(get)]() { return PackTweenValue(float(get())); },
            [set = std::move(set)](Vec3 v) { set(v.x); }, PackTweenValue(end), duration, true);
    }

    SequenceBuilder Sequence(TweenTarget target = {});

    // Moves every running tween by its time step in seconds: scaled time unless
    // it was set to follow unscaled time.
    void Tick(float scaledDt, float unscaledDt);

    // Stops the tween where it is, or, with `complete`, as Complete does. A gone
    // handle is ignored.
    void Kill(TweenHandle handle, bool complete = false);
    // Brings the tween to its final state at once (an endless one to the end of
    // its current loop), running the callbacks on the way, and ends it.
    void Complete(TweenHandle handle);
    // Kills every tween and sequence whose own target has `key`. Children of a
    // sequence are not matched: they live and die with their sequence.
    void KillByTarget(const void* key, bool complete = false);

    // False once the tween has finished or was killed, and for null handles.
    bool IsActive(TweenHandle handle) const;
    // Running tweens and sequences, children not counted.
    std::size_t ActiveCount() const;

private:
    friend class TweenEditor;
    friend class SequenceBuilder;

    struct Slot {
        Tween tween;
        std::uint32_t generation = 1;
        bool inUse = false;
    };

    TweenBuilder CreateValue(TweenTarget target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                             float duration, bool clampToUnit);
    TweenHandle Acquire(TweenKind kind, TweenTarget target);
    void Release(std::uint32_t index);
    Tween* Find(TweenHandle handle);
    const Tween* Find(TweenHandle handle) const;
    // Sequence building: `child` starts `seconds` into one loop of `sequence`.
    void PlaceChild(TweenHandle sequence, TweenHandle child, float seconds);
    void PlaceCallback(TweenHandle sequence, float seconds, std::function<void()> callback);
    void PlaceItem(Tween& sequence, SequenceItem item, float length);
    // Keeps a listed root running; releases it once it has ended.
    bool KeepRoot(TweenHandle handle);

    // Playing. Each returns false when the tween stopped on the way.
    void Advance(std::uint32_t index, float dt);
    bool Render(std::uint32_t index);
    bool PlayChildrenTo(Tween& sequence, float localTime);
    // Puts a tween at `seconds` into its timeline without running any callback,
    // for a sequence rewinding or playing backwards.
    void Seek(std::uint32_t index, float seconds);
    void SeekChildren(Tween& sequence, float localTime);
    void RunToEnd(std::uint32_t index);
    // The root being played was killed or asked to complete by a callback.
    bool RootInterrupted() const;

    // Stable addresses: callbacks may add slots while a tween is being played.
    std::deque<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<TweenHandle> roots_;
    // Created since the last Tick began; they join roots_ at the next one.
    std::vector<TweenHandle> pending_;
    std::uint32_t playingRoot_ = kNoTween;
    bool ticking_ = false;
};

}  // namespace eng
