#include "collision/ColliderContactSet.h"

#include "collision/QuadTreeColliderBox.h"

namespace wg {

namespace {
// A monster touches the hero and a bullet or two at a time; the one allocation,
// made when the box is created, covers that.
constexpr std::size_t kInitialCapacity = 4;

std::size_t Index(std::int32_t i) { return static_cast<std::size_t>(i); }
}  // namespace

ColliderContactSet::ColliderContactSet(const QuadTreeColliderBox& owner) : owner_(&owner) {
    members_.reserve(kInitialCapacity);
}

std::int32_t ColliderContactSet::Find(const QuadTreeColliderBox& box) const {
    for (std::size_t i = 0; i < members_.size(); ++i) {
        if (members_[i].box == &box) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

std::int32_t ColliderContactSet::Append(QuadTreeColliderBox& box) {
    // Holes are reclaimed before the list would grow, so a box's list stops
    // allocating once it has held its most contacts at once.
    const std::size_t holes = members_.size() - count_;
    if (draining_ == 0 && (holes > count_ || (holes > 0 && members_.size() == members_.capacity()))) {
        Squeeze();
    }
    members_.push_back({&box, -1});
    ++count_;
    return static_cast<std::int32_t>(members_.size() - 1);
}

bool ColliderContactSet::Remove(const QuadTreeColliderBox& box) {
    const std::int32_t position = Find(box);
    if (position < 0) {
        return false;
    }
    members_[Index(position)].box = nullptr;
    --count_;
    return true;
}

bool ColliderContactSet::RemoveMirror(std::int32_t position, const QuadTreeColliderBox& box) {
    if (position >= 0 && Index(position) < members_.size() && members_[Index(position)].box == &box) {
        members_[Index(position)].box = nullptr;
        --count_;
        return true;
    }
    return Remove(box);
}

void ColliderContactSet::Link(ColliderContactSet& a, std::int32_t pa, const QuadTreeColliderBox& boxB,
                              ColliderContactSet& b, std::int32_t pb, const QuadTreeColliderBox& boxA) {
    if (pa < 0 || pb < 0 || Index(pa) >= a.members_.size() || Index(pb) >= b.members_.size()) {
        return;
    }
    Contact& inA = a.members_[Index(pa)];
    Contact& inB = b.members_[Index(pb)];
    if (inA.box == &boxB && inB.box == &boxA) {
        inA.twin = pb;
        inB.twin = pa;
    }
}

void ColliderContactSet::Clear() {
    members_.clear();
    count_ = 0;
}

void ColliderContactSet::Squeeze() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        const Contact contact = members_[i];
        if (contact.box == nullptr) {
            continue;
        }
        // Tell the mirror entry where this one now sits.
        std::vector<Contact>& mirror = contact.box->inColliderBodies_.members_;
        if (contact.twin >= 0 && Index(contact.twin) < mirror.size() && mirror[Index(contact.twin)].box == owner_) {
            mirror[Index(contact.twin)].twin = static_cast<std::int32_t>(kept);
        }
        members_[kept++] = contact;
    }
    members_.resize(kept);
}

}  // namespace wg
