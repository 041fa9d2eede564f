#pragma once
// Weighted random picker for drops, rewards and wake-up rolls. Every pick is
// made with replacement: entries stay in the list.
//
// T is compared with ==: value equality for numbers and strings, identity for
// record pointers (a pointer to a config record compares by address).
#include <algorithm>
#include <vector>

#include "engine/core/Random.h"

namespace wg {

template <class T>
struct WeightItem {
    T item{};
    float weight = 0.0f;  // always > 0
};

template <class T>
class RandomWeight {
public:
    // Ignored when weight <= 0. Adding the same item again adds a separate entry.
    void AddToList(const T& item, float weight) {
        if (!(weight > 0.0f)) return;
        itemList_.push_back({item, weight});
        totalWeight_ += weight;
    }

    // Removes the first entry holding `item`; no-op when there is none.
    void DecItem(const T& item) {
        const auto found =
            std::find_if(itemList_.begin(), itemList_.end(), [&](const WeightItem<T>& e) { return e.item == item; });
        if (found == itemList_.end()) return;
        totalWeight_ -= found->weight;
        itemList_.erase(found);
        // Float subtraction leaves residue; an empty picker must report that it cannot pick.
        if (itemList_.empty()) totalWeight_ = 0.0f;
    }

    bool HasItemInList() const { return !itemList_.empty(); }
    bool CanRandom() const { return totalWeight_ != 0.0f; }

    // A draw from the shared source. The default T when nothing can be picked
    // (and then no random value is consumed).
    T RandomItem() const { return RandomItem(eng::Random::Shared()); }

    T RandomItem(eng::Random& random) const {
        if (totalWeight_ == 0.0f || itemList_.empty()) return T{};
        const float target = random.Value() * totalWeight_;
        float runningSum = 0.0f;
        for (const WeightItem<T>& entry : itemList_) {
            runningSum += entry.weight;
            // An exact tie at a boundary goes to the earlier entry.
            if (target <= runningSum) return entry.item;
        }
        // Rounding can leave the running sum just under target * total.
        return itemList_.back().item;
    }

    void Clear() {
        itemList_.clear();
        totalWeight_ = 0.0f;
    }

    float totalWeight() const { return totalWeight_; }
    const std::vector<WeightItem<T>>& itemList() const { return itemList_; }

private:
    float totalWeight_ = 0.0f;
    std::vector<WeightItem<T>> itemList_;
};

}  // namespace wg
