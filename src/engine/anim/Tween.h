#pragma once
// One tween or sequence as TweenManager stores it, and the small value types
// game code passes in. Game code creates and configures tweens through
// TweenManager and its builders; it never holds one of these records.
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"

namespace eng {

enum class LoopType {
    Restart,  // every loop plays from the start value to the end value
    Yoyo,     // every second loop plays back from the end value to the start value
};

inline constexpr int kInfiniteLoops = -1;

// What a tween drives. `key` identifies the object for TweenManager::KillByTarget
// (null: no target). `alive` tells whether the object still exists; once it
// answers false the tween stops without calling anything (empty: always alive).
struct TweenTarget {
    const void* key = nullptr;
    std::function<bool()> alive;
};

// Names one tween. A handle of a finished or killed tween stays harmlessly "gone"
// even after its storage is reused: every reuse bumps the generation.
class TweenHandle {
public:
    constexpr TweenHandle() = default;
    constexpr bool IsNull() const { return generation_ == 0; }
    constexpr bool operator==(const TweenHandle&) const = default;

private:
    friend class TweenManager;
    constexpr TweenHandle(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;  // 0 only in null handles
};

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3>;

// Every tweened value travels as a Vec3: a float in x, a Vec2 in x and y.
constexpr Vec3 PackTweenValue(float v) { return {v, 0.0f, 0.0f}; }
constexpr Vec3 PackTweenValue(Vec2 v) { return {v.x, v.y, 0.0f}; }
constexpr Vec3 PackTweenValue(Vec3 v) { return v; }

template <TweenValue T>
constexpr T UnpackTweenValue(Vec3 v) {
    if constexpr (std::same_as<T, float>) {
        return v.x;
    } else if constexpr (std::same_as<T, Vec2>) {
        return v.xy();
    } else {
        return v;
    }
}

enum class TweenKind { Value, Sequence };

inline constexpr std::uint32_t kNoTween = std::numeric_limits<std::uint32_t>::max();

// One entry of a sequence's timeline: a child tween or a callback.
struct SequenceItem {
    float start = 0.0f;  // seconds into one loop of the sequence
    std::uint32_t child = kNoTween;
    std::function<void()> callback;
    float played = 0.0f;  // seconds of the child's own timeline played so far
    bool passed = false;  // the callback fired on the current forward pass
};

struct Tween {
    TweenKind kind = TweenKind::Value;
    TweenTarget target;
    float duration = 0.0f;  // seconds per loop
    float delay = 0.0f;     // seconds before the first loop, played once
    Ease ease = kDefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // Value tweens. The start value is read through `get` when the delay is over,
    // unless given by From; `to` is an offset from it when relative.
    std::function<Vec3()> get;
    std::function<void(Vec3)> set;
    Vec3 to;
    Vec3 from;
    bool hasFrom = false;
    bool relative = false;
    bool clampToUnit = false;  // alpha: overshooting curves must not leave [0, 1]
    Vec3 startValue;
    Vec3 endValue;

    // Sequences: items sorted by start, stable for equal starts.
    std::vector<SequenceItem> items;
    float lastAppendStart = 0.0f;
    float playhead = 0.0f;  // the local time the children were last brought to

    // Playback.
    float delayLeft = 0.0f;
    int loop = 0;           // loops finished so far
    float position = 0.0f;  // seconds into the current loop
    bool started = false;
    bool complete = false;
    bool rewindPending = false;  // a Restart sequence puts its children back as its next loop begins

    // Manager bookkeeping.
    bool killed = false;
    bool owned = false;      // a child of a sequence: its sequence plays it
    bool advancing = false;  // inside its own step: completion must wait
    bool finishing = false;  // being completed: further requests change nothing
    bool completeRequested = false;

    bool IsFinite() const { return loops != kInfiniteLoops; }
    // Delay plus every loop; infinite for endless loops.
    float TotalDuration() const;
    bool IsTargetGone() const { return target.alive && !target.alive(); }
    bool PlaysForward() const { return loopType == LoopType::Restart || loop % 2 == 0; }
    // The position on the start-to-end timeline, mirrored on Yoyo's way back.
    float LocalTime() const { return PlaysForward() ? position : duration - position; }
    // Fixes the start and end values of a value tween.
    void ResolveValues();
    Vec3 CurrentValue() const;
    // A blank record that keeps the item storage, so reused slots do not allocate.
    void Reset();
};

}  // namespace eng
