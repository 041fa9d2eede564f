#pragma once
// The node store of one quad tree. Nodes live contiguously and are addressed by
// index; node 0 is the root. Clearing the tree hands every other node back while
// the storage stays, so a rebuild allocates nothing once the store is warm.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace wg {

struct QuadTreeNode {
    static constexpr std::int32_t kNone = -1;

    eng::Rect bounds;
    // Quadrants A (lower left), B (lower right), C (upper right), D (upper left)
    // sit at firstChild + 0..3; kNone for a leaf.
    std::int32_t firstChild = kNone;
    std::int32_t level = 0;
    // A leaf's bodies: a run of slots in the tree's entry store.
    std::int32_t bodyBegin = 0;
    std::int32_t bodyCount = 0;
};

class QuadTreePool {
public:
    static constexpr int MaxPoolCount = 1024;
    static constexpr int DefaultMaxBodiesPerNode = 6;
    static constexpr int DefaultMaxLevel = 6;
    static constexpr std::int32_t kRoot = 0;

    explicit QuadTreePool(const eng::Rect& rootBounds);

    // Consecutive calls hand out consecutive indices. May grow the store, so
    // node references taken before the call are invalid after it.
    std::int32_t GetQuadTree(const eng::Rect& bounds, std::int32_t parent);
    // Takes back every node below the root and empties the root.
    void PoolAllBelowRoot();

    QuadTreeNode& operator[](std::int32_t index) { return nodes_[static_cast<std::size_t>(index)]; }
    const QuadTreeNode& operator[](std::int32_t index) const { return nodes_[static_cast<std::size_t>(index)]; }
    // Nodes linked into the tree, the root included.
    int NodeCount() const { return static_cast<int>(nodes_.size()); }
    // Nodes the store holds without allocating: linked ones plus free ones.
    int BuiltCount() const { return static_cast<int>(nodes_.capacity()); }

private:
    void Init();

    std::vector<QuadTreeNode> nodes_;
    bool initialized_ = false;
};

}  // namespace wg
