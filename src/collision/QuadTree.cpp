/*
 * Collects bodies with a copy of their rectangles and partitions them into quadrants only when a
 * query or a node count needs the tree. Insertion gives each body a slot, and the tree works on
 * slots alone: Build lays them out in runs_, one run per node, and Collect gathers the runs of the
 * leaves a rectangle reaches. A body spanning several quadrants sits in several runs, so each
 * query draws a fresh stamp to report it once. Clear starts a new round of insertions.
 */
#include "collision/QuadTree.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "collision/RectOverlap.h"

namespace wg {

namespace {
constexpr std::int32_t kRoot = QuadTreePool::kRoot;
constexpr std::int32_t kNone = QuadTreeNode::kNone;
constexpr std::size_t kEntCacheCapacity = 64;

std::size_t Index(std::int32_t i) { return static_cast<std::size_t>(i); }
}  // namespace

QuadTree::QuadTree(const eng::Rect& bounds, int maxBodiesPerNode, int maxLevel)
    : maxBodiesPerNode_(maxBodiesPerNode), maxLevel_(maxLevel), pool_(bounds) {}

// Does not mark the tree for rebuilding: the bounds matter only to ContainsRect and at the moment
// Insert decides to split, so set them before inserting.
void QuadTree::SetBound(const eng::Rect& bounds) { pool_[kRoot].bounds = bounds; }

// True on any strict overlap; the rectangle need not lie inside the bounds.
bool QuadTree::ContainsRect(const eng::Rect& rect) const { return RectsOverlap(Bounds(), rect); }

void QuadTree::Insert(IQuadTreeBody& body) {
    // Slots are handed out in order of first insertion and index bodies_, rects_ and stamps_
    // alike, so the three must grow together.
    const BodySlotMap::Lookup lookup = slots_.FindOrAdd(&body, static_cast<std::int32_t>(bodies_.size()));
    if (lookup.added) {
        bodies_.push_back(&body);
        rects_.push_back(body.AABBRect());
        stamps_.push_back(0);
    } else {
        // A repeated body keeps its slot and takes its newest rectangle, but still adds an entry
        // to insertions_ and so counts again towards the split.
        rects_[Index(lookup.slot)] = body.AABBRect();
    }
    insertions_.push_back(lookup.slot);
    built_ = false;
    // Quadrants made at the split keep these bounds whatever SetBound does later.
    if (!rootSplits_ && static_cast<int>(insertions_.size()) > maxBodiesPerNode_ && maxLevel_ > 0) {
        // With a limit of 4, the fifth insertion since Clear fixes the split and its bounds; later
        // ones leave both alone.
        rootSplits_ = true;
        rootSplitBounds_ = Bounds();
    }
}

int QuadTree::NodeCount() {
    Build();
    return pool_.NodeCount();
}

void QuadTree::Build() {
    if (built_) {
        return;
    }
    built_ = true;
    pool_.PoolAllBelowRoot();
    runsSize_ = insertions_.size();
    if (runs_.size() < runsSize_) {
        runs_.resize(runsSize_);
    }
    // The root's run is a copy, so insertions_ stays whole for a rebuild after further insertions.
    std::copy(insertions_.begin(), insertions_.end(), runs_.begin());
    const auto count = static_cast<std::int32_t>(insertions_.size());
    if (rootSplits_) {
        BuildNode(kRoot, rootSplitBounds_, 0, count);
    } else {
        pool_[kRoot].bodyBegin = 0;
        pool_[kRoot].bodyCount = count;
    }
}

// `bounds` are the node's own, except at the root, where they are the ones it split with.
void QuadTree::BuildNode(std::int32_t node, const eng::Rect& bounds, std::int32_t begin, std::int32_t end) {
    const std::int32_t count = end - begin;
    // Bodies stacked on one spot are not thinned out by splitting, so the level limit is what ends
    // the recursion for them.
    if (count <= maxBodiesPerNode_ || pool_[node].level >= maxLevel_) {
        pool_[node].bodyBegin = begin;
        pool_[node].bodyCount = count;
        return;
    }

    // The quadrants' edges, computed as their rectangles compute them, so that the
    // tests below give exactly the strict overlap of each quadrant's rectangle.
    const float hw = bounds.width * 0.5f;
    const float hh = bounds.height * 0.5f;
    const float x0 = bounds.x;
    const float x1 = x0 + hw;
    const float x2 = x1 + hw;
    const float y0 = bounds.y;
    const float y1 = y0 + hh;
    const float y2 = y1 + hh;
    // The four must get consecutive positions in the pool, in A, B, C, D order: the loop below and
    // Collect reach them as a + 0 to a + 3.
    const std::int32_t a = pool_.GetQuadTree({x0, y0, hw, hh}, node);
    pool_.GetQuadTree({x1, y0, hw, hh}, node);
    pool_.GetQuadTree({x1, y1, hw, hh}, node);
    pool_.GetQuadTree({x0, y1, hw, hh}, node);
    pool_[node].firstChild = a;

    if (quadrantMasks_.size() < Index(count)) {
        quadrantMasks_.resize(Index(count));
    }
    // Both passes are branch-free: which quadrants a body meets is unpredictable.
    std::int32_t countA = 0;
    std::int32_t countB = 0;
    std::int32_t countC = 0;
    std::int32_t countD = 0;
    for (std::int32_t k = 0; k < count; ++k) {
        const eng::Rect& r = rects_[Index(runs_[Index(begin + k)])];
        const float rxMax = r.xMax();
        const float ryMax = r.yMax();
        // For a node from x 0 to 8, a body from 3 to 5 is both left and right, while one from 4 to
        // 6 is only right, since 4 > 4 fails. A body that meets no quadrant gets mask 0 and enters
        // no child's run.
        const unsigned left = static_cast<unsigned>(x1 > r.x) & static_cast<unsigned>(x0 < rxMax);
        const unsigned right = static_cast<unsigned>(x2 > r.x) & static_cast<unsigned>(x1 < rxMax);
        const unsigned bottom = static_cast<unsigned>(y1 > r.y) & static_cast<unsigned>(y0 < ryMax);
        const unsigned top = static_cast<unsigned>(y2 > r.y) & static_cast<unsigned>(y1 < ryMax);
        const unsigned inA = left & bottom;
        const unsigned inB = right & bottom;
        const unsigned inC = right & top;
        const unsigned inD = left & top;
        countA += static_cast<std::int32_t>(inA);
        countB += static_cast<std::int32_t>(inB);
        countC += static_cast<std::int32_t>(inC);
        countD += static_cast<std::int32_t>(inD);
        quadrantMasks_[Index(k)] = static_cast<std::uint8_t>(inA | inB << 1 | inC << 2 | inD << 3);
    }

    // Each quadrant's run is followed by one spare entry, which absorbs the
    // write that the branch-free scatter makes after the run is full.
    const auto startA = static_cast<std::int32_t>(runsSize_);
    // If 5 entries are in use and the counts are 2, 1, 0 and 3, the runs start at 5, 8, 10 and 11
    // and runsSize_ becomes 15.
    const std::int32_t startB = startA + countA + 1;
    const std::int32_t startC = startB + countB + 1;
    const std::int32_t startD = startC + countC + 1;
    runsSize_ = Index(startD + countD + 1);
    if (runs_.size() < runsSize_) {
        runs_.resize(std::max(runsSize_, runs_.size() * 2));
    }
    // Taken after the resize, which may move the storage. The new runs lie beyond every run in
    // use, so the scatter never overwrites the entries it reads.
    std::int32_t* const out = runs_.data();
    std::int32_t atA = startA;
    std::int32_t atB = startB;
    std::int32_t atC = startC;
    std::int32_t atD = startD;
    for (std::int32_t k = 0; k < count; ++k) {
        const unsigned mask = quadrantMasks_[Index(k)];
        const std::int32_t slot = out[begin + k];
        // Each slot is written to all four runs, but a cursor moves on only if its bit is set;
        // otherwise the next write replaces the entry.
        out[atA] = slot;
        atA += static_cast<std::int32_t>(mask & 1u);
        out[atB] = slot;
        atB += static_cast<std::int32_t>(mask >> 1 & 1u);
        out[atC] = slot;
        atC += static_cast<std::int32_t>(mask >> 2 & 1u);
        out[atD] = slot;
        atD += static_cast<std::int32_t>(mask >> 3 & 1u);
    }

    const std::array<std::int32_t, 4> starts = {startA, startB, startC, startD};
    const std::array<std::int32_t, 4> counts = {countA, countB, countC, countD};
    // quadrantMasks_ is shared by all levels; this node is done with it here, so the children may
    // overwrite it.
    for (std::int32_t q = 0; q < 4; ++q) {
        const eng::Rect childBounds = pool_[a + q].bounds;
        BuildNode(a + q, childBounds, starts[Index(q)], starts[Index(q)] + counts[Index(q)]);
    }
}

// The list is reused, so the next call of this overload replaces what the returned reference
// shows.
const std::vector<IQuadTreeBody*>& QuadTree::GetBodies(const eng::Rect& rect) {
    if (entCache_.capacity() == 0) {
        entCache_.reserve(kEntCacheCapacity);
    }
    entCache_.clear();
    GetBodies(rect, entCache_);
    return entCache_;
}

void QuadTree::GetBodies(const eng::Rect& rect, std::vector<IQuadTreeBody*>& bods) {
    Build();
    const std::uint32_t stamp = NextStamp();
    // Bodies already in the caller's list are stamped as found first, so the query appends only
    // new ones.
    for (const IQuadTreeBody* held : bods) {
        const std::int32_t slot = slots_.Find(held);
        if (slot >= 0) {
            stamps_[Index(slot)] = stamp;
        }
    }
    foundCount_ = 0;
    Collect(kRoot, rect, stamp);
    for (std::size_t i = 0; i < foundCount_; ++i) {
        bods.push_back(bodies_[Index(found_[i])]);
    }
}

// The span views found_, which the next query overwrites.
std::span<const std::int32_t> QuadTree::GetBodySlots(const eng::Rect& rect) {
    Build();
    foundCount_ = 0;
    Collect(kRoot, rect, NextStamp());
    return {found_.data(), foundCount_};
}

// Visits A, B and C by recursion and continues with D, so leaves are reached
// depth first in A, B, C, D order.
void QuadTree::Collect(std::int32_t node, const eng::Rect& rect, std::uint32_t stamp) {
    // The root's bounds are not tested, and leaf entries are not compared with `rect`: the result
    // is a list of candidates, and the caller must do the exact overlap test.
    while (pool_[node].firstChild != kNone) {
        const std::int32_t a = pool_[node].firstChild;
        for (std::int32_t q = a; q < a + 3; ++q) {
            if (RectsOverlap(pool_[q].bounds, rect)) {
                Collect(q, rect, stamp);
            }
        }
        if (!RectsOverlap(pool_[a + 3].bounds, rect)) {
            return;
        }
        node = a + 3;
    }
    const QuadTreeNode& leaf = pool_[node];
    // Room is made for the whole leaf, because even a duplicate is written before it is rejected.
    if (found_.size() < foundCount_ + Index(leaf.bodyCount)) {
        found_.resize(std::max(foundCount_ + Index(leaf.bodyCount), found_.size() * 2));
    }
    // Branch-free: most entries of a reached leaf were already found in a neighbour.
    const std::int32_t* const slots = runs_.data() + leaf.bodyBegin;
    std::int32_t* const found = found_.data();
    std::uint32_t* const stamps = stamps_.data();
    std::size_t n = foundCount_;
    for (std::int32_t k = 0; k < leaf.bodyCount; ++k) {
        const std::int32_t slot = slots[k];
        found[n] = slot;
        // If the leaf holds slots 2 and 5 and 5 is already stamped, 2 is kept and 5 is written
        // after it, but n stays put, so 5 is dropped.
        n += stamps[slot] != stamp ? 1u : 0u;
        stamps[slot] = stamp;
    }
    foundCount_ = n;
}

// Zero is never handed out, because Insert gives new slots stamp 0 to mean not yet found.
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
    insertions_.clear();
    rootSplits_ = false;
    // An empty tree counts as built, so a query now reads the root directly; PoolAllBelowRoot has
    // to leave it a leaf without bodies.
    built_ = true;
    runsSize_ = 0;
    bodies_.clear();
    rects_.clear();
    stamps_.clear();
    slots_.Clear();
}

}  // namespace wg
