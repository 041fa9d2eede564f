#include "collision/ColliderContactSet.h"

#include "collision/QuadTreeColliderBox.h"

namespace wg {

namespace {
// Up to this many entries a scan of the contiguous pointers beats hashing.
constexpr std::size_t kScanLimit = 8;
}  // namespace

std::int32_t ColliderContactSet::Find(const QuadTreeColliderBox& box) const {
    if (indexed_) {
        return index_.Find(&box);
    }
    for (std::size_t i = 0; i < members_.size(); ++i) {
        if (members_[i] == &box) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

bool ColliderContactSet::Add(QuadTreeColliderBox& box) {
    if (Find(box) >= 0) {
        return false;
    }
    if (draining_ == 0 && members_.size() - count_ > count_) {
        Squeeze();
    }
    const auto position = static_cast<std::int32_t>(members_.size());
    members_.push_back(&box);
    ++count_;
    if (indexed_) {
        index_.FindOrAdd(&box, position);
    } else if (members_.size() > kScanLimit) {
        indexed_ = true;
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (members_[i] != nullptr) {
                index_.FindOrAdd(members_[i], static_cast<std::int32_t>(i));
            }
        }
    }
    return true;
}

bool ColliderContactSet::Remove(const QuadTreeColliderBox& box) {
    const std::int32_t position = Find(box);
    if (position < 0) {
        return false;
    }
    members_[static_cast<std::size_t>(position)] = nullptr;
    if (indexed_) {
        index_.Erase(&box);
    }
    --count_;
    return true;
}

void ColliderContactSet::Clear() {
    members_.clear();
    index_.Clear();
    indexed_ = false;
    count_ = 0;
}

void ColliderContactSet::Squeeze() {
    std::erase(members_, nullptr);
    if (indexed_) {
        index_.Clear();
        for (std::size_t i = 0; i < members_.size(); ++i) {
            index_.FindOrAdd(members_[i], static_cast<std::int32_t>(i));
        }
    }
}

}  // namespace wg
