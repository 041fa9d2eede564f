/*
 * Keeps a tree's nodes in one vector: handing out appends a node one level below its parent, and
 * taking back truncates to the root.
 */
#include "collision/QuadTreePool.h"

namespace wg {

QuadTreePool::QuadTreePool(const eng::Rect& rootBounds) { nodes_.push_back(QuadTreeNode{.bounds = rootBounds}); }

void QuadTreePool::Init() {
    nodes_.reserve(MaxPoolCount + 1);
    initialized_ = true;
}

std::int32_t QuadTreePool::GetQuadTree(const eng::Rect& bounds, std::int32_t parent) {
    if (!initialized_) {
        Init();
    }
    const std::int32_t level = (*this)[parent].level + 1;
    nodes_.push_back(QuadTreeNode{.bounds = bounds, .level = level});
    return static_cast<std::int32_t>(nodes_.size() - 1);
}

void QuadTreePool::PoolAllBelowRoot() {
    const eng::Rect bounds = nodes_[kRoot].bounds;
    nodes_.resize(1);
    // Only the bounds survive: the old child link would point at removed nodes.
    nodes_[kRoot] = QuadTreeNode{.bounds = bounds};
}

}  // namespace wg
