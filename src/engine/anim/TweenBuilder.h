#pragma once
// Chainable configuration of a freshly created tween or sequence:
//
//   tweens.To(target, getScale, setScale, Vec3::One(), 0.2f)
//       .SetEase(Ease::OutBack)
//       .OnComplete(onOpened);
//
// Configure before the tween's first Tick, and a sequence's children before
// they are appended (their timing fixes their place on the sequence's timeline).
// A builder of a tween that is already gone changes nothing.
#include <functional>

#include "engine/anim/Tween.h"

namespace eng {

class TweenManager;

class TweenEditor {
public:
    TweenHandle Handle() const { return handle_; }
    operator TweenHandle() const { return handle_; }  // implicit: builders stand in for handles

protected:
    TweenEditor(TweenManager& manager, TweenHandle handle) : manager_(&manager), handle_(handle) {}

    // Null when the tween is gone. Timing edits of a child or of a started tween
    // are programming errors.
    Tween* Edit(bool timing) const;

    TweenManager* manager_;
    TweenHandle handle_;
};

// Options shared by tweens and sequences; Self keeps chains in the derived builder.
template <class Self>
class TweenOptions : public TweenEditor {
public:
    // A negative delay counts as none.
    Self& SetDelay(float seconds) {
        if (Tween* t = Edit(true)) {
            t->delay = seconds > 0.0f ? seconds : 0.0f;
            t->delayLeft = t->delay;
        }
        return Me();
    }
    Self& SetEase(Ease ease) {
        if (Tween* t = Edit(false)) t->ease = ease;
        return Me();
    }
    // count: total number of loops (1 plays once, below 1 counts as 1), or kInfiniteLoops.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        if (Tween* t = Edit(true)) {
            t->loops = count == kInfiniteLoops || count >= 1 ? count : 1;
            t->loopType = type;
        }
        return Me();
    }
    // True: follows unscaled time, so pauses and double speed do not affect it.
    Self& SetUpdate(bool unscaled) {
        if (Tween* t = Edit(false)) t->unscaled = unscaled;
        return Me();
    }
    Self& SetTarget(TweenTarget target) {
        if (Tween* t = Edit(false)) t->target = std::move(target);
        return Me();
    }
    // Runs once, after the last loop has written its final value.
    Self& OnComplete(std::function<void()> callback) {
        if (Tween* t = Edit(false)) t->onComplete = std::move(callback);
        return Me();
    }
    // Runs after every step that moved the tween, once its delay is over.
    Self& OnUpdate(std::function<void()> callback) {
        if (Tween* t = Edit(false)) t->onUpdate = std::move(callback);
        return Me();
    }

protected:
    using TweenEditor::TweenEditor;

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

class TweenBuilder : public TweenOptions<TweenBuilder> {
public:
    TweenBuilder(TweenManager& manager, TweenHandle handle) : TweenOptions(manager, handle) {}

    // Starts from `value` instead of the value read when the delay is over.
    template <TweenValue T>
    TweenBuilder& From(T value) {
        if (Tween* t = Edit(false)) {
            t->from = PackTweenValue(value);
            t->hasFrom = true;
        }
        return *this;
    }
    // The end value becomes an offset from the start value.
    TweenBuilder& SetRelative(bool relative = true) {
        if (Tween* t = Edit(false)) t->relative = relative;
        return *this;
    }
};

// A timeline of tweens, pauses and callbacks that plays as one tween and owns
// its children: killing or completing the sequence does so to all of them.
class SequenceBuilder : public TweenOptions<SequenceBuilder> {
public:
    SequenceBuilder(TweenManager& manager, TweenHandle handle) : TweenOptions(manager, handle) {}

    // Starts `child` when everything so far has ended.
    SequenceBuilder& Append(TweenHandle child);
    // Starts `child` together with the last appended one.
    SequenceBuilder& Join(TweenHandle child);
    // Starts `child` at `seconds` into the sequence.
    SequenceBuilder& Insert(float seconds, TweenHandle child);
    SequenceBuilder& AppendInterval(float seconds);
    SequenceBuilder& AppendCallback(std::function<void()> callback);
    SequenceBuilder& InsertCallback(float seconds, std::function<void()> callback);
};

}  // namespace eng
