#include "world/ShownNumbers.h"

namespace wg {

HpDecNum* ShownNumbers::OldestWhenFull() const {
    const Slot& oldest = slots_[next_];
    HpDecNum* number = oldest.number.Get();
    // Every number rises for the same time, so while the oldest still rises
    // (and has not been shown again since) all kMaxShown do.
    if (number == nullptr || !number->IsRising() || number->riseCount() != oldest.rise) return nullptr;
    return number;
}

void ShownNumbers::Add(HpDecNum& number) {
    slots_[next_] = Slot{eng::Handle<HpDecNum>(number), number.riseCount()};
    next_ = (next_ + 1) % slots_.size();
}

}  // namespace wg
