#pragma once
// The boxes in contact with one box, in the order their contacts began. Lookup
// is O(1) at any size. Removal leaves a hole instead of moving members, so a
// walk by index survives removals made by the callbacks it triggers; holes are
// squeezed out by a later addition made outside any walk. The storage is kept
// when the set empties, so steady contact changes allocate nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "collision/BodySlotMap.h"

namespace wg {

class QuadTreeColliderBox;

class ColliderContactSet {
public:
    bool Contains(const QuadTreeColliderBox& box) const { return Find(box) >= 0; }
    // False when `box` is already held.
    bool Add(QuadTreeColliderBox& box);
    // False when `box` is not held.
    bool Remove(const QuadTreeColliderBox& box);
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    void Clear();

    // Takes each member out in order and hands it to `visit` once it is out.
    // `visit` may remove members (they are skipped) or drain the set again (the
    // inner drain takes what is left). Empties the set.
    template <class Visit>
    void Drain(Visit&& visit) {
        ++draining_;
        for (std::size_t i = 0; i < members_.size(); ++i) {
            QuadTreeColliderBox* member = members_[i];
            if (member != nullptr) {
                Remove(*member);
                visit(*member);
            }
        }
        if (--draining_ == 0) {
            Clear();
        }
    }

    // The members in order; null entries are holes.
    const std::vector<QuadTreeColliderBox*>& Members() const { return members_; }

private:
    std::int32_t Find(const QuadTreeColliderBox& box) const;
    void Squeeze();

    std::vector<QuadTreeColliderBox*> members_;
    // Member positions, kept only once the set is too long to scan.
    BodySlotMap index_;
    bool indexed_ = false;
    std::size_t count_ = 0;
    int draining_ = 0;
};

}  // namespace wg
