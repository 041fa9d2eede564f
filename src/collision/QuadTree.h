#pragma once
// The broad phase: a region quad tree over the camera rectangle, rebuilt every
// frame. A body is stored in every leaf its rectangle overlaps (strictly), and a
// search returns every body of every leaf it reaches, each once, in the order
// the leaves are reached (A, B, C, D depth first) and the bodies were inserted.
// The caller makes the exact test. Two consequences callers rely on:
// - a root that never split holds, and returns, every inserted body wherever it lies;
// - once the root has split, a body wholly outside its bounds is held nowhere.
//
// Contract: a body's rectangle is read when it is inserted and must not change
// until the next Clear(); bodies must outlive the tree's use of them.
//
// The nodes are laid out at the first search after insertions, in one top-down
// pass. That gives the tree that inserting one body at a time would give: a node
// splits exactly when more insertions reach it than a leaf may hold, whatever
// their order, and a leaf lists its bodies in insertion order. The one thing
// that depends on timing, the root's bounds when the root splits, is recorded
// at the insertion that splits it.
#include <cstdint>
#include <span>
#include <vector>

#include "collision/BodySlotMap.h"
#include "collision/IQuadTreeBody.h"
#include "collision/QuadTreePool.h"
#include "engine/core/Math.h"

namespace wg {

class QuadTree {
public:
    // A leaf splits when it holds more than `maxBodiesPerNode` bodies, unless it
    // is at depth `maxLevel` (the root is depth 0).
    QuadTree(const eng::Rect& bounds, int maxBodiesPerNode = QuadTreePool::DefaultMaxBodiesPerNode,
             int maxLevel = QuadTreePool::DefaultMaxLevel);

    // Moves no body: quadrants made earlier keep their bounds until Clear().
    void SetBound(const eng::Rect& bounds);
    const eng::Rect& Bounds() const { return pool_[QuadTreePool::kRoot].bounds; }
    bool ContainsRect(const eng::Rect& rect) const;

    // No duplicate check: a body inserted twice counts twice towards a split
    // (and is still returned once).
    void Insert(IQuadTreeBody& body);

    // The returned list is reused: the next query empties and refills it.
    const std::vector<IQuadTreeBody*>& GetBodies(const eng::Rect& rect);
    // Appends to `bods`, skipping bodies that it already holds.
    void GetBodies(const eng::Rect& rect, std::vector<IQuadTreeBody*>& bods);
    // The bodies GetBodies(rect) would return, in its order, as slots: a body's
    // slot is the number of distinct bodies inserted before it since Clear().
    // Valid until the next query or insertion.
    std::span<const std::int32_t> GetBodySlots(const eng::Rect& rect);

    // Keeps the bounds and limits; the storage stays for the next rebuild.
    void Clear();

    // Nodes linked into the tree, the root included; lays the nodes out first.
    int NodeCount();

private:
    void Build();
    void BuildNode(std::int32_t node, const eng::Rect& bounds, std::int32_t begin, std::int32_t end);
    void Collect(std::int32_t node, const eng::Rect& rect, std::uint32_t stamp);
    std::uint32_t NextStamp();

    int maxBodiesPerNode_;
    int maxLevel_;
    QuadTreePool pool_;
    // Slots in insertion order, duplicates included.
    std::vector<std::int32_t> insertions_;
    bool rootSplits_ = false;
    eng::Rect rootSplitBounds_;
    bool built_ = true;
    // Every node's list of slots as a contiguous run, children after parents;
    // only the leaves' runs are read by searches. Grows but never shrinks.
    std::vector<std::int32_t> runs_;
    std::size_t runsSize_ = 0;
    // Which quadrants each entry of the node being split goes to, one bit each.
    std::vector<std::uint8_t> quadrantMasks_;
    // By slot: the body, its rectangle at insertion, and the last query that returned it.
    std::vector<IQuadTreeBody*> bodies_;
    std::vector<eng::Rect> rects_;
    std::vector<std::uint32_t> stamps_;
    std::uint32_t stamp_ = 0;
    // The slots a search found, in order; grows but never shrinks.
    std::vector<std::int32_t> found_;
    std::size_t foundCount_ = 0;
    BodySlotMap slots_;
    std::vector<IQuadTreeBody*> entCache_;
};

}  // namespace wg
