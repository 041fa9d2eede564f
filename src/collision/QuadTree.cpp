#include "collision/QuadTree.h"

#include <algorithm>

#include "collision/RectOverlap.h"

namespace wg {

namespace {
constexpr std::int32_t kRoot = QuadTreePool::kRoot;
constexpr std::int32_t kNone = QuadTreeNode::kNone;
constexpr std::size_t kEntCacheCapacity = 64;
}  // namespace

QuadTree::QuadTree(const eng::Rect& bounds, int maxBodiesPerNode, int maxLevel)
    : maxBodiesPerNode_(maxBodiesPerNode), maxLevel_(maxLevel), pool_(bounds) {}

void QuadTree::SetBound(const eng::Rect& bounds) { pool_[kRoot].bounds = bounds; }

bool QuadTree::ContainsRect(const eng::Rect& rect) const { return RectsOverlap(Bounds(), rect); }

void QuadTree::Insert(IQuadTreeBody& body) {
    const BodySlotMap::Lookup lookup =
        slots_.FindOrAdd(&body, static_cast<std::int32_t>(bodies_.size()));
    if (lookup.added) {
        bodies_.push_back(&body);
        rects_.push_back(body.AABBRect());
        stamps_.push_back(0);
    } else {
        rects_[static_cast<std::size_t>(lookup.slot)] = body.AABBRect();
    }
    InsertSlot(kRoot, lookup.slot);
}

void QuadTree::InsertSlot(std::int32_t node, std::int32_t slot) {
    const eng::Rect rect = rects_[static_cast<std::size_t>(slot)];
    // D continues the loop instead of recursing, as the search does.
    while (pool_[node].firstChild != kNone) {
        const std::int32_t a = pool_[node].firstChild;
        for (std::int32_t q = a; q < a + 3; ++q) {
            if (RectsOverlap(pool_[q].bounds, rect)) {
                InsertSlot(q, slot);
            }
        }
        if (!RectsOverlap(pool_[a + 3].bounds, rect)) {
            return;
        }
        node = a + 3;
    }
    AppendToLeaf(node, slot);
    if (pool_[node].bodyCount > maxBodiesPerNode_ && pool_[node].level < maxLevel_) {
        Split(node);
    }
}

void QuadTree::AppendToLeaf(std::int32_t node, std::int32_t slot) {
    QuadTreeNode& leaf = pool_[node];
    if (leaf.bodyCount == leaf.bodyCapacity) {
        // A fresh run holds a leaf until it splits; leaves at the depth limit double.
        const std::int32_t capacity = std::max({leaf.bodyCapacity * 2, maxBodiesPerNode_ + 1, 4});
        const auto begin = static_cast<std::int32_t>(entries_.size());
        entries_.resize(entries_.size() + static_cast<std::size_t>(capacity));
        std::copy_n(entries_.begin() + leaf.bodyBegin, leaf.bodyCount, entries_.begin() + begin);
        leaf.bodyBegin = begin;
        leaf.bodyCapacity = capacity;
    }
    entries_[static_cast<std::size_t>(leaf.bodyBegin + leaf.bodyCount)] = slot;
    ++leaf.bodyCount;
}

void QuadTree::Split(std::int32_t node) {
    const eng::Rect b = pool_[node].bounds;
    const float hw = b.width * 0.5f;
    const float hh = b.height * 0.5f;
    const std::int32_t a = pool_.GetQuadTree({b.x, b.y, hw, hh}, node);
    pool_.GetQuadTree({b.x + hw, b.y, hw, hh}, node);
    pool_.GetQuadTree({b.x + hw, b.y + hh, hw, hh}, node);
    pool_.GetQuadTree({b.x, b.y + hh, hw, hh}, node);
    pool_[node].firstChild = a;

    // The node's run stays in place: with children it is never appended to again.
    const std::int32_t begin = pool_[node].bodyBegin;
    const std::int32_t count = pool_[node].bodyCount;
    for (std::int32_t k = 0; k < count; ++k) {
        InsertSlot(node, entries_[static_cast<std::size_t>(begin + k)]);
    }
    pool_[node].bodyCount = 0;
    pool_[node].bodyCapacity = 0;
}

const std::vector<IQuadTreeBody*>& QuadTree::GetBodies(const eng::Rect& rect) {
    if (entCache_.capacity() == 0) {
        entCache_.reserve(kEntCacheCapacity);
    }
    entCache_.clear();
    GetBodies(rect, entCache_);
    return entCache_;
}

void QuadTree::GetBodies(const eng::Rect& rect, std::vector<IQuadTreeBody*>& bods) {
    const std::uint32_t stamp = NextStamp();
    for (const IQuadTreeBody* held : bods) {
        const std::int32_t slot = slots_.Find(held);
        if (slot >= 0) {
            stamps_[static_cast<std::size_t>(slot)] = stamp;
        }
    }
    Collect(kRoot, rect, stamp, bods);
}

void QuadTree::Collect(std::int32_t node, const eng::Rect& rect, std::uint32_t stamp,
                       std::vector<IQuadTreeBody*>& out) {
    while (pool_[node].firstChild != kNone) {
        const std::int32_t a = pool_[node].firstChild;
        for (std::int32_t q = a; q < a + 3; ++q) {
            if (RectsOverlap(pool_[q].bounds, rect)) {
                Collect(q, rect, stamp, out);
            }
        }
        if (!RectsOverlap(pool_[a + 3].bounds, rect)) {
            return;
        }
        node = a + 3;
    }
    const QuadTreeNode& leaf = pool_[node];
    const auto first = entries_.begin() + leaf.bodyBegin;
    for (auto it = first; it != first + leaf.bodyCount; ++it) {
        std::uint32_t& seen = stamps_[static_cast<std::size_t>(*it)];
        if (seen != stamp) {
            seen = stamp;
            out.push_back(bodies_[static_cast<std::size_t>(*it)]);
        }
    }
}

std::uint32_t QuadTree::NextStamp() {
    if (++stamp_ == 0) {
        // After 2^32 queries old stamps could match again.
        std::fill(stamps_.begin(), stamps_.end(), 0u);
        stamp_ = 1;
    }
    return stamp_;
}

void QuadTree::Clear() {
    pool_.PoolAllBelowRoot();
    entries_.clear();
    bodies_.clear();
    rects_.clear();
    stamps_.clear();
    slots_.Clear();
}

}  // namespace wg
