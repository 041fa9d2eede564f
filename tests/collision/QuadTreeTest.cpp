/*
 * Pins what the quadtree returns and when it splits. A query hands back the whole contents of the
 * leaves it reaches, not just the bodies that touch its rectangle, and most tests here rely on
 * that to see which leaf holds what. The fixture owns the bodies and turns returned pointers into
 * insertion indices, so expectations read as lists of numbers. Derived fixtures vary the depth
 * limit or take a table of rectangles that meet quadrant edges, and the last test works on the
 * node pool directly.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "collision/QuadTree.h"
#include "doubles/FakeQuadTreeBody.h"
#include "support/CaseName.h"

namespace wg {
namespace {

using test::FakeQuadTreeBody;
using ::test::PrintTo;

constexpr eng::Rect kRoot{0.0f, 0.0f, 8.0f, 8.0f};
// Small rectangles inside each quadrant of kRoot, away from everything the tests place.
constexpr eng::Rect kInsideA{1.9f, 1.9f, 0.2f, 0.2f};
// The quadrants of kRoot meet at (4, 4). B lies beside A at higher x, C diagonally across from A,
// and D beside A at higher y.
constexpr eng::Rect kInsideB{5.9f, 1.9f, 0.2f, 0.2f};
constexpr eng::Rect kInsideC{5.9f, 5.9f, 0.2f, 0.2f};
constexpr eng::Rect kInsideD{1.9f, 5.9f, 0.2f, 0.2f};
// Two bodies in each of A, B and C and one in D: enough to split the root, too few
// to split a quadrant.
const std::vector<eng::Rect> kSplitRootFillers = {
    {0.1f, 0.1f, 0.5f, 0.5f}, {0.1f, 1.0f, 0.5f, 0.5f}, {7.0f, 0.1f, 0.5f, 0.5f}, {7.0f, 1.0f, 0.5f, 0.5f},
    {7.0f, 7.0f, 0.5f, 0.5f}, {7.0f, 6.0f, 0.5f, 0.5f}, {0.1f, 7.0f, 0.5f, 0.5f}};

class QuadTreeTest : public ::testing::Test {
protected:
    explicit QuadTreeTest(int maxLevel = QuadTreePool::DefaultMaxLevel)
        : tree_(kRoot, QuadTreePool::DefaultMaxBodiesPerNode, maxLevel) {}

    // Returns the body's index, which later expectations use as its id. The bodies sit in a deque
    // because growing it at the end leaves existing elements in place; the tree hands back
    // pointers to them, which a reallocating vector would leave dangling.
    int Add(const eng::Rect& rect) {
        bodies_.emplace_back(rect);
        tree_.Insert(bodies_.back());
        return static_cast<int>(bodies_.size()) - 1;
    }
    void AddAll(const std::vector<eng::Rect>& rects) {
        for (const eng::Rect& r : rects) {
            Add(r);
        }
    }
    // Indices of the returned bodies, in the order returned.
    std::vector<int> Ids(const std::vector<IQuadTreeBody*>& found) const {
        // Matches by address and keeps repeats, so a body returned twice shows up twice and fails
        // the comparison.
        std::vector<int> ids;
        for (const IQuadTreeBody* body : found) {
            for (std::size_t i = 0; i < bodies_.size(); ++i) {
                if (&bodies_[i] == body) {
                    ids.push_back(static_cast<int>(i));
                }
            }
        }
        return ids;
    }
    std::vector<int> Query(const eng::Rect& rect) { return Ids(tree_.GetBodies(rect)); }

    QuadTree tree_;
    std::deque<FakeQuadTreeBody> bodies_;
};

// No filler among these six lies near kInsideD, yet the query returns all of them because the root
// is still one leaf.
TEST_F(QuadTreeTest, RootWithSixBodiesIsOneLeafThatAnswersEveryQuery) {
    AddAll({kSplitRootFillers.begin(), kSplitRootFillers.begin() + 6});
    EXPECT_EQ(tree_.NodeCount(), 1);
    EXPECT_EQ(Query(kInsideD), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(QuadTreeTest, SeventhBodySplitsRootSoQueriesReachOnlyTheirQuadrants) {
    AddAll(kSplitRootFillers);
    // The root and its four quadrants.
    EXPECT_EQ(tree_.NodeCount(), 5);
    EXPECT_EQ(Query(kInsideA), (std::vector<int>{0, 1}));
    EXPECT_EQ(Query(kInsideD), (std::vector<int>{6}));
}

// Callers have to do their own overlap check: a leaf does not compare its bodies with the query.
TEST_F(QuadTreeTest, UnsplitRootReturnsBodiesOutsideQueryAndOutsideBounds) {
    AddAll({{50.0f, 50.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {-9.0f, 3.0f, 1.0f, 1.0f}});
    EXPECT_EQ(Query({-30.0f, -30.0f, 1.0f, 1.0f}), (std::vector<int>{0, 1, 2}));
}

TEST_F(QuadTreeTest, SplitRootHoldsNoBodyOutsideItsBounds) {
    // Goes in first, while the root is a single leaf that accepts it. The split then hands bodies
    // on to quadrants, and none of them overlaps this one, so even a query that covers it no
    // longer finds it.
    const int outside = Add({50.0f, 50.0f, 1.0f, 1.0f});
    AddAll(kSplitRootFillers);
    const std::vector<int> found = Query({-100.0f, -100.0f, 200.0f, 200.0f});
    EXPECT_EQ(found.size(), kSplitRootFillers.size());
    EXPECT_EQ(std::count(found.begin(), found.end(), outside), 0);
}

TEST_F(QuadTreeTest, BodyStraddlingCentreIsInAllQuadrantsAndReturnedOnce) {
    AddAll(kSplitRootFillers);
    // Gets index 7. It covers 3.5 to 4.5 on both axes, so in the full query below it appears once,
    // at its place in A, and is left out of B, C and D.
    const int straddler = Add({3.5f, 3.5f, 1.0f, 1.0f});
    for (const eng::Rect& quadrant : {kInsideA, kInsideB, kInsideC, kInsideD}) {
        const std::vector<int> found = Query(quadrant);
        EXPECT_EQ(std::count(found.begin(), found.end(), straddler), 1);
    }
    // Leaves are visited A, B, C, D; each leaf lists its bodies in insertion order.
    EXPECT_EQ(Query(kRoot), (std::vector<int>{0, 1, 7, 2, 3, 4, 5, 6}));
}

// The query reaches bodies 0 and 1. Body 1 is already in the list, so only 0 is appended, and 6
// stays although it is not in A.
TEST_F(QuadTreeTest, AppendingQuerySkipsBodiesTheListAlreadyHolds) {
    AddAll(kSplitRootFillers);
    std::vector<IQuadTreeBody*> found = {&bodies_[1], &bodies_[6]};
    tree_.GetBodies(kInsideA, found);
    EXPECT_EQ(Ids(found), (std::vector<int>{1, 6, 0}));
}

TEST_F(QuadTreeTest, NextQueryRefillsTheReturnedList) {
    AddAll(kSplitRootFillers);
    // The reference is to a list the tree reuses, so a result has to be read or copied before the
    // next query.
    const std::vector<IQuadTreeBody*>& first = tree_.GetBodies(kInsideA);
    tree_.GetBodies(kInsideD);
    EXPECT_EQ(Ids(first), (std::vector<int>{6}));
}

TEST_F(QuadTreeTest, BodyInsertedTwiceCountsTwiceTowardsSplitAndIsReturnedOnce) {
    Add({1.0f, 1.0f, 0.5f, 0.5f});
    for (int i = 0; i < 6; ++i) {
        tree_.Insert(bodies_[0]);
    }
    // One Add and six more inserts make seven entries, one over the limit. All of them fall into
    // the same quadrant, which can split again, so the exact count is not checked.
    EXPECT_GT(tree_.NodeCount(), 1);
    EXPECT_EQ(Query(kRoot), (std::vector<int>{0}));
}

TEST_F(QuadTreeTest, ClearEmptiesTreeAndKeepsBounds) {
    AddAll(kSplitRootFillers);
    tree_.Clear();
    EXPECT_EQ(tree_.NodeCount(), 1);
    EXPECT_TRUE(Query(kRoot).empty());
    EXPECT_EQ(tree_.Bounds(), kRoot);
}

// Which quadrant leaves a body lands in when its rectangle meets a quadrant edge.
struct EdgeCase {
    std::string name;
    eng::Rect rect;
    // One flag per quadrant in the order A, B, C, D, matching the list of query rectangles in the
    // test.
    std::vector<bool> inABCD;
};

class QuadTreeEdgeTest : public QuadTreeTest, public ::testing::WithParamInterface<EdgeCase> {};

// The seven fillers have already split the root, and one more body is too few to split a quadrant,
// so each query reads exactly one quadrant leaf.
TEST_P(QuadTreeEdgeTest, BodyIsStoredOnlyInQuadrantsItStrictlyOverlaps) {
    AddAll(kSplitRootFillers);
    const int body = Add(GetParam().rect);
    const std::vector<eng::Rect> quadrants = {kInsideA, kInsideB, kInsideC, kInsideD};
    for (std::size_t q = 0; q < quadrants.size(); ++q) {
        const std::vector<int> found = Query(quadrants[q]);
        // Comparing the count with 1 also fails a body that its quadrant returns twice.
        EXPECT_EQ(std::count(found.begin(), found.end(), body) == 1, GetParam().inABCD[q]) << "quadrant "
                                                                                           << "ABCD"[q];
    }
}

// Overlap is strict on both sides. A body spanning x = 3 to 4 merely touches B and is stored in A
// alone. The zero-width body at x = 4 neither starts before A's end nor ends after B's start, so
// it is in no leaf at all.
INSTANTIATE_TEST_SUITE_P(
    QuadrantEdges, QuadTreeEdgeTest,
    ::testing::Values(EdgeCase{"EndsOnRightEdgeOfA", {3.0f, 1.0f, 1.0f, 1.0f}, {true, false, false, false}},
                      EdgeCase{"StartsOnLeftEdgeOfB", {4.0f, 1.0f, 1.0f, 1.0f}, {false, true, false, false}},
                      EdgeCase{"EndsOnBottomEdgeOfD", {1.0f, 3.0f, 1.0f, 1.0f}, {true, false, false, false}},
                      EdgeCase{
                          "TouchesCentreCornerFromBelowLeft", {3.0f, 3.0f, 1.0f, 1.0f}, {true, false, false, false}},
                      EdgeCase{"ZeroWidthOnEdge", {4.0f, 1.0f, 0.0f, 1.0f}, {false, false, false, false}},
                      EdgeCase{"CrossesEdgeOfAAndB", {3.5f, 1.0f, 1.0f, 1.0f}, {true, true, false, false}}),
    ::test::kCaseName);

// Identical tiny bodies force splits down one branch until the depth limit.
class QuadTreeDepthTest : public QuadTreeTest, public ::testing::WithParamInterface<int> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam can be used here to
    // size the tree.
    QuadTreeDepthTest() : QuadTreeTest(GetParam()) {}
};

TEST_P(QuadTreeDepthTest, LeafAtMaxLevelHoldsAnyNumberAndNeverSplits) {
    for (int i = 0; i < 50; ++i) {
        Add({0.01f, 0.01f, 0.01f, 0.01f});
    }
    // Each level splits one leaf into four, and the other three stay empty: limits 0, 1 and 6 give
    // 1, 5 and 25 nodes.
    EXPECT_EQ(tree_.NodeCount(), 1 + 4 * GetParam());
    // Inside the deepest leaf (side 8 / 2^6) but clear of the bodies.
    EXPECT_EQ(Query({0.1f, 0.1f, 0.01f, 0.01f}).size(), 50u);
}

INSTANTIATE_TEST_SUITE_P(MaxLevels, QuadTreeDepthTest, ::testing::Values(0, 1, 6),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "MaxLevel" + std::to_string(info.param);
                         });

// Nodes are addressed by index, and child is still used as a parent while the pool grows.
// QuadTreePool::kRoot is the index of the root node, not the rectangle kRoot of this file.
TEST(QuadTreePool, PrebuildsMaxPoolCountAtFirstUseAndKeepsGrownNodesAfterClear) {
    QuadTreePool pool(kRoot);
    const std::int32_t child = pool.GetQuadTree(kInsideA, QuadTreePool::kRoot);
    // The extra one is the root, which is built besides the prebuilt nodes.
    EXPECT_GE(pool.BuiltCount(), QuadTreePool::MaxPoolCount + 1);
    EXPECT_EQ(pool[pool.GetQuadTree(kInsideA, child)].level, 2);
    while (pool.NodeCount() < 3000) {
        pool.GetQuadTree(kInsideA, child);
    }
    const int built = pool.BuiltCount();
    // Nodes in use drop to the root alone, while the number built stays, so the grown nodes remain
    // for reuse.
    pool.PoolAllBelowRoot();
    EXPECT_EQ(pool.NodeCount(), 1);
    EXPECT_EQ(pool.BuiltCount(), built);
}

}  // namespace
}  // namespace wg
