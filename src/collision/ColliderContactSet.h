#pragma once
// The boxes in contact with one box, in the order their contacts began. A pair
// in contact is held by both boxes' sets, each entry knowing where the other
// set holds its mirror, so ending a contact on both sides takes no search.
// Removal leaves a hole instead of moving entries, so a walk by index survives
// removals made by the callbacks it triggers; holes are squeezed out by a later
// addition made outside any walk. The storage is reserved with the box and
// kept when the set empties, so a box's first contact, and steady contact
// changes after it, allocate nothing in the frame.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace wg {

class QuadTreeColliderBox;

class ColliderContactSet {
public:
    struct Contact {
        QuadTreeColliderBox* box = nullptr;  // null: a hole
        // Where `box`'s own set holds the mirror entry; a hint, checked before use.
        std::int32_t twin = -1;
    };

    explicit ColliderContactSet(const QuadTreeColliderBox& owner);
    ColliderContactSet(const ColliderContactSet&) = delete;
    ColliderContactSet& operator=(const ColliderContactSet&) = delete;

    bool Contains(const QuadTreeColliderBox& box) const { return Find(box) >= 0; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // In order of arrival; entries whose box is null are holes.
    const std::vector<Contact>& Members() const { return members_; }

    // Appends a box the caller knows is absent; returns its position.
    std::int32_t Append(QuadTreeColliderBox& box);
    // False when `box` is not held.
    bool Remove(const QuadTreeColliderBox& box);
    // Removes the entry of `box` the mirror said sits at `position`, or finds it.
    bool RemoveMirror(std::int32_t position, const QuadTreeColliderBox& box);
    // Records that `a` holds `boxB` at `pa` and `b` holds `boxA` at `pb`, if both still do.
    static void Link(ColliderContactSet& a, std::int32_t pa, const QuadTreeColliderBox& boxB, ColliderContactSet& b,
                     std::int32_t pb, const QuadTreeColliderBox& boxA);
    void Clear();

    // Takes each entry out in order and hands it to `visit` once it is out.
    // `visit` may remove entries (they are skipped) or drain the set again (the
    // inner drain takes what is left). Empties the set.
    template <class Visit>
    void Drain(Visit&& visit) {
        ++draining_;
        for (std::size_t i = 0; i < members_.size(); ++i) {
            const Contact contact = members_[i];
            if (contact.box != nullptr) {
                members_[i].box = nullptr;
                --count_;
                visit(*contact.box, contact.twin);
            }
        }
        if (--draining_ == 0) {
            Clear();
        }
    }

private:
    std::int32_t Find(const QuadTreeColliderBox& box) const;
    void Squeeze();

    const QuadTreeColliderBox* owner_;
    std::vector<Contact> members_;
    std::size_t count_ = 0;
    int draining_ = 0;
};

}  // namespace wg
