/*
 * Sorts bodies into nested quarters of a rectangle so that a search can skip the quarters its box
 * does not touch. An overfull leaf splits and hands its bodies down; a body lying across a border
 * is held by several leaves, so a search drops repeats. Nodes come from a pool, which must outlive
 * the tree, and Clear offers them back. A frame runs Clear, SetBound, the inserts, then the
 * searches. Bodies are not owned and are placed by their box at insertion, so a moved body needs a
 * rebuild.
 */
#pragma once
// A direct port of the quad tree as first designed: heap nodes recycled through
// a first-in first-out free list of 1,024, body lists per leaf, per-node result
// lists and de-duplication by linear search. Kept as the benchmark baseline and
// as the oracle that the fast tree is checked against; clarity over speed.
#include <deque>
#include <memory>
#include <vector>

#include "collision/IQuadTreeBody.h"
#include "collision/RectOverlap.h"
#include "engine/core/Math.h"

namespace wg::port {

class PortQuadTree;

class PortQuadTreePool {
public:
    static constexpr int MaxPoolCount = 1024;
    static constexpr int DefaultMaxBodiesPerNode = 6;
    // The root is level 0, so a leaf at level 6 has 1/64 of the root's width and height.
    static constexpr int DefaultMaxLevel = 6;

    std::unique_ptr<PortQuadTree> GetQuadTree(const eng::Rect& bounds, PortQuadTree& parent);
    void PoolQuadTree(std::unique_ptr<PortQuadTree> tree);
    int FreeCount() const { return static_cast<int>(pool_.size()); }

private:
    void Init();

    std::deque<std::unique_ptr<PortQuadTree>> pool_;
    // Kept apart from an empty list, so that a drained pool is not filled a second time.
    bool initialized_ = false;
};

class PortQuadTree {
public:
    PortQuadTree(const eng::Rect& bounds, int maxBodiesPerNode, int maxLevel, PortQuadTreePool& pool)
        : bounds_(bounds), maxBodiesPerNode_(maxBodiesPerNode), maxLevel_(maxLevel), pool_(&pool) {
        bodies_.reserve(static_cast<std::size_t>(maxBodiesPerNode));
    }

    PortQuadTree(const eng::Rect& bounds, PortQuadTree& parent)
        : PortQuadTree(bounds, parent.maxBodiesPerNode_, parent.maxLevel_, *parent.pool_) {
        // The delegated constructor leaves curLevel_ at 0; Adopt sets it one deeper than the
        // parent's.
        Adopt(bounds, parent);
    }

    void Adopt(const eng::Rect& bounds, PortQuadTree& parent) {
        bounds_ = bounds;
        maxBodiesPerNode_ = parent.maxBodiesPerNode_;
        maxLevel_ = parent.maxLevel_;
        curLevel_ = parent.curLevel_ + 1;
    }

    void SetBound(const eng::Rect& bounds) { bounds_ = bounds; }
    // Tests overlap, not containment, which is what places a body in several quarters.
    bool ContainsRect(const eng::Rect& rect) const { return RectsOverlap(bounds_, rect); }

    void Insert(IQuadTreeBody& body) {
        const eng::Rect rect = body.AABBRect();
        PortQuadTree* node = this;
        // The four children are created and released together, so childA_ stands for them all.
        // Three are handled by recursion and the fourth by the loop.
        while (node->childA_) {
            for (PortQuadTree* child : {node->childA_.get(), node->childB_.get(), node->childC_.get()}) {
                if (child->ContainsRect(rect)) {
                    child->Insert(body);
                }
            }
            // After a split, a body that overlaps no quarter is dropped; an undivided root takes
            // it unchecked.
            if (!node->childD_->ContainsRect(rect)) {
                return;
            }
            node = node->childD_.get();
        }
        node->bodies_.push_back(&body);
        // With a limit of 6 the seventh body splits the leaf. At maxLevel_ the leaf just grows,
        // which stops stacked bodies from splitting it endlessly.
        if (static_cast<int>(node->bodies_.size()) > node->maxBodiesPerNode_ && node->curLevel_ < node->maxLevel_) {
            node->Split();
        }
    }

    void Split() {
        const float hw = bounds_.width * 0.5f;
        const float hh = bounds_.height * 0.5f;
        const float x = bounds_.x;
        const float y = bounds_.y;
        // Bounds (0, 0, 8, 4) give A (0, 0, 4, 2), B (4, 0, 4, 2), C (4, 2, 4, 2) and D (0, 2, 4,
        // 2).
        childA_ = pool_->GetQuadTree({x, y, hw, hh}, *this);
        childB_ = pool_->GetQuadTree({x + hw, y, hw, hh}, *this);
        childC_ = pool_->GetQuadTree({x + hw, y + hh, hw, hh}, *this);
        childD_ = pool_->GetQuadTree({x, y + hh, hw, hh}, *this);
        // With the children in place Insert passes bodies down, so bodies_ does not change under
        // this loop.
        for (IQuadTreeBody* body : bodies_) {
            Insert(*body);
        }
        bodies_.clear();
    }

    const std::vector<IQuadTreeBody*>& GetBodies(const eng::Rect& rect) {
        if (entCache_.capacity() == 0) {
            entCache_.reserve(64);
        }
        entCache_.clear();
        GetBodies(rect, entCache_);
        return entCache_;
    }

    void GetBodies(const eng::Rect& rect, std::vector<IQuadTreeBody*>& bods) const {
        const PortQuadTree* node = this;
        while (node->childA_) {
            for (const PortQuadTree* child : {node->childA_.get(), node->childB_.get(), node->childC_.get()}) {
                if (child->ContainsRect(rect)) {
                    child->GetBodies(rect, bods);
                }
            }
            if (!node->childD_->ContainsRect(rect)) {
                return;
            }
            node = node->childD_.get();
        }
        // Each body is compared with the whole result so far, since another leaf may have added
        // it.
        for (IQuadTreeBody* body : node->bodies_) {
            bool held = false;
            for (const IQuadTreeBody* b : bods) {
                held = held || b == body;
            }
            if (!held) {
                bods.push_back(body);
            }
        }
    }

    // Moving from the children leaves them null, so the node is a leaf again.
    void Clear() {
        pool_->PoolQuadTree(std::move(childA_));
        pool_->PoolQuadTree(std::move(childB_));
        pool_->PoolQuadTree(std::move(childC_));
        pool_->PoolQuadTree(std::move(childD_));
        bodies_.clear();
    }

private:
    eng::Rect bounds_;
    std::vector<IQuadTreeBody*> bodies_;
    int maxBodiesPerNode_;
    int maxLevel_;
    int curLevel_ = 0;
    std::unique_ptr<PortQuadTree> childA_;
    std::unique_ptr<PortQuadTree> childB_;
    std::unique_ptr<PortQuadTree> childC_;
    std::unique_ptr<PortQuadTree> childD_;
    std::vector<IQuadTreeBody*> entCache_;
    PortQuadTreePool* pool_;
};

inline void PortQuadTreePool::Init() {
    for (int i = 0; i < MaxPoolCount; ++i) {
        pool_.push_back(std::make_unique<PortQuadTree>(eng::Rect{}, DefaultMaxBodiesPerNode, DefaultMaxLevel, *this));
    }
    initialized_ = true;
}

inline std::unique_ptr<PortQuadTree> PortQuadTreePool::GetQuadTree(const eng::Rect& bounds, PortQuadTree& parent) {
    if (!initialized_) {
        Init();
    }
    if (pool_.empty()) {
        return std::make_unique<PortQuadTree>(bounds, parent);
    }
    std::unique_ptr<PortQuadTree> tree = std::move(pool_.front());
    pool_.pop_front();
    tree->Adopt(bounds, parent);
    return tree;
}

inline void PortQuadTreePool::PoolQuadTree(std::unique_ptr<PortQuadTree> tree) {
    if (!tree) {
        return;
    }
    // Releases the descendants first, so a pooled node holds no children or bodies and Adopt need
    // not reset them.
    tree->Clear();
    // At most 1,024 before the push, so the list can reach 1,025.
    if (pool_.size() <= static_cast<std::size_t>(MaxPoolCount)) {
        // When the list is full the node is freed as tree goes out of scope.
        pool_.push_back(std::move(tree));
    }
}

}  // namespace wg::port
