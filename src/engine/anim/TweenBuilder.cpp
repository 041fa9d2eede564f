/*
 * Places children, pauses and callbacks on a sequence's timeline. Calls look the record up again
 * through the handle, so a chain goes quiet once the sequence is gone. The sequence's duration
 * serves as the append cursor, and PlaceChild and PlaceCallback move it on.
 */
#include "engine/anim/TweenBuilder.h"

#include <cassert>

#include "engine/anim/TweenManager.h"

namespace eng {

Tween* TweenEditor::Edit(bool timing) const {
    Tween* t = manager_->Find(handle_);
    if (t == nullptr || !timing) return t;
    assert(!t->owned && "set a tween's delay and loops before appending it to a sequence");
    assert(!t->started && "set a tween's delay and loops before its first Tick");
    return t;
}

SequenceBuilder& SequenceBuilder::Append(TweenHandle child) {
    if (const Tween* sequence = Edit(true)) manager_->PlaceChild(handle_, child, sequence->duration);
    return *this;
}

SequenceBuilder& SequenceBuilder::Join(TweenHandle child) {
    if (const Tween* sequence = Edit(true)) {
        // PlaceChild records the start of inserted children too, so a Join after Insert(0.5, a)
        // also starts at 0.5.
        manager_->PlaceChild(handle_, child, sequence->lastAppendStart);
    }
    return *this;
}

SequenceBuilder& SequenceBuilder::Insert(float seconds, TweenHandle child) {
    if (Edit(true) != nullptr) manager_->PlaceChild(handle_, child, seconds);
    return *this;
}

SequenceBuilder& SequenceBuilder::AppendInterval(float seconds) {
    if (Tween* sequence = Edit(true); sequence != nullptr && seconds > 0.0f) {
        // A pause is no item, only a later end: after a 1 s child, an interval of 0.5 makes the
        // next Append start at 1.5.
        sequence->duration += seconds;
    }
    return *this;
}

SequenceBuilder& SequenceBuilder::AppendCallback(std::function<void()> callback) {
    if (const Tween* sequence = Edit(true)) {
        manager_->PlaceCallback(handle_, sequence->duration, std::move(callback));
    }
    return *this;
}

SequenceBuilder& SequenceBuilder::InsertCallback(float seconds, std::function<void()> callback) {
    if (Edit(true) != nullptr) manager_->PlaceCallback(handle_, seconds, std::move(callback));
    return *this;
}

}  // namespace eng
