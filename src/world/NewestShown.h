#pragma once
// Pooled feedback shown per hit (damage numbers, hit sparks), at most
// `kMax` at once. A crowd under every weapon takes thousands of hits a
// second; feedback for each would cover the screen and, once its pool ran
// dry, build a new object from its template per hit. When kMax are showing,
// the oldest of them is taken for the next one, so the newest hits always
// show and the pool never needs more objects than it keeps.
//
// `Shown` is a component with `IsShowing()` (its showing has not ended) and
// `showCount()` (showings started on the object so far, which tells one
// showing of a pooled object from a later one). Every showing lasts the same
// time, so while the oldest still shows, all kMax do.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/Handle.h"

namespace wg {

template <class Shown, int kMax>
class NewestShown {
public:
    static constexpr int kMaxShown = kMax;

    // The oldest still showing when kMax are; null while fewer are.
    Shown* OldestWhenFull() const {
        const Slot& oldest = slots_[next_];
        Shown* shown = oldest.shown.Get();
        if (shown == nullptr || !shown->IsShowing() || shown->showCount() != oldest.showing) return nullptr;
        return shown;
    }

    // Notes one whose showing has just started.
    void Add(Shown& shown) {
        slots_[next_] = Slot{eng::Handle<Shown>(shown), shown.showCount()};
        next_ = (next_ + 1) % slots_.size();
    }

private:
    struct Slot {
        eng::Handle<Shown> shown;
        std::uint32_t showing = 0;  // the showing this slot holds
    };
    std::array<Slot, kMax> slots_{};
    std::size_t next_ = 0;  // the oldest slot
};

}  // namespace wg
