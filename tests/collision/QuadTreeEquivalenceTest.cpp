// The fast tree against a direct port of the original design, on random scenes
// whose boxes often start or end exactly on quadrant edges, lie outside the root,
// have no area, or are inserted twice, with the root moved and searched while
// boxes are still being inserted.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "../../bench/QuadTreePort.h"
#include "collision/QuadTree.h"
#include "doubles/FakeQuadTreeBody.h"
#include "engine/core/Random.h"

namespace wg {
namespace {

using test::FakeQuadTreeBody;

// The stream operator gives GoogleTest readable text for the parameter when a case fails.
struct TreeLimits {
    int maxBodiesPerNode;
    int maxLevel;
    friend std::ostream& operator<<(std::ostream& os, const TreeLimits& l) {
        return os << l.maxBodiesPerNode << " per leaf, depth " << l.maxLevel;
    }
};

// Root sides are powers of two so that grid coordinates hit quadrant edges exactly.
class SceneGenerator {
public:
    // A seed replays the same scenes only while the draws keep their order: adding, removing or
    // moving one shifts the values that follow it.
    explicit SceneGenerator(std::uint64_t seed) : rng_(seed) {}

    eng::Rect Bounds() {
        // The braces fix the order of the four draws from left to right. ldexp(1, n) is 2 to the
        // power n, so an exponent of 3 gives a side of 8.
        return {static_cast<float>(rng_.Range(-10, 10)), static_cast<float>(rng_.Range(-10, 10)),
                std::ldexp(1.0f, rng_.Range(2, 5)), std::ldexp(1.0f, rng_.Range(2, 5))};
    }

    // Within the root widened by 30% on each side.
    eng::Rect Box(const eng::Rect& root) {
        return {Coordinate(root.x, root.width), Coordinate(root.y, root.height), Extent(root.width),
                Extent(root.height)};
    }

    bool Chance(float p) { return rng_.Value() < p; }
    int Range(int lo, int hi) { return rng_.Range(lo, hi); }

private:
    // Six halvings divide a side by 64, so quadrant edges down to depth 6, the deepest limit
    // tested here, all fall on this grid.
    static constexpr int kGrid = 64;

    // Half of the draws snap to the grid. kGrid / 3 is 21 in integer division, so they run from
    // -21/64 to about 85/64 of the side, roughly a third beyond the root at either end. The other
    // half use the float overload of Range and seldom meet an edge.
    float Coordinate(float origin, float side) {
        if (Chance(0.5f)) {
            return origin + side * static_cast<float>(rng_.Range(-kGrid / 3, kGrid + kGrid / 3)) / kGrid;
        }
        return origin + side * rng_.Range(-0.3f, 1.3f);
    }
    // The grid branch can draw 0, which yields a box without width or height, and goes up to about
    // half the root's side.
    float Extent(float side) {
        if (Chance(0.5f)) {
            return side * static_cast<float>(rng_.Range(0, kGrid / 2)) / kGrid;
        }
        return side * rng_.Range(0.0f, 0.4f);
    }

    eng::Random rng_;
};

class QuadTreeEquivalenceTest : public ::testing::TestWithParam<TreeLimits> {};

TEST_P(QuadTreeEquivalenceTest, FastTreeAnswersEveryQueryLikeTheDirectPort) {
    const TreeLimits limits = GetParam();
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SceneGenerator gen(seed);
        eng::Rect bounds = gen.Bounds();
        QuadTree fast(bounds, limits.maxBodiesPerNode, limits.maxLevel);
        port::PortQuadTreePool pool;
        // The pool is declared before the tree that uses it, so it is destroyed after it.
        port::PortQuadTree direct(bounds, limits.maxBodiesPerNode, limits.maxLevel, pool);
        std::deque<FakeQuadTreeBody> bodies(120, FakeQuadTreeBody({}));

        // The same two trees serve all four frames, so anything Clear leaves behind would show up
        // in a later frame.
        for (int frame = 0; frame < 4; ++frame) {
            fast.Clear();
            direct.Clear();
            bounds = gen.Chance(0.5f) ? gen.Bounds() : bounds;
            fast.SetBound(bounds);
            direct.SetBound(bounds);

            // A count of 0 is possible, and then the queries run on empty trees.
            const int count = gen.Range(0, static_cast<int>(bodies.size()) - 1);
            for (int i = 0; i < count; ++i) {
                // Now and then a body already inserted this frame goes in again.
                FakeQuadTreeBody& body = i > 0 && gen.Chance(0.05f)
                                             ? bodies[static_cast<std::size_t>(gen.Range(0, i - 1))]
                                             : bodies[static_cast<std::size_t>(i)];
                // Only the body whose turn it is gets a new rectangle; one that is picked again
                // goes in with the rectangle it already has.
                if (&body == &bodies[static_cast<std::size_t>(i)]) {
                    body.SetRect(gen.Box(bounds));
                }
                fast.Insert(body);
                direct.Insert(body);
                if (gen.Chance(0.01f)) {
                    // Both trees must move at the same point in the sequence. Boxes drawn after
                    // this lie around the new root, while those inserted earlier stay where they
                    // were.
                    bounds = gen.Bounds();
                    fast.SetBound(bounds);
                    direct.SetBound(bounds);
                }
                if (gen.Chance(0.02f)) {
                    const eng::Rect rect = gen.Box(bounds);
                    // Compares pointers in order, so the two trees must agree on the sequence of
                    // bodies as well as the set. ASSERT ends the run at the first difference, and
                    // the trace names its seed.
                    ASSERT_EQ(fast.GetBodies(rect), direct.GetBodies(rect)) << "between insertions";
                }
            }

            for (int q = 0; q < 20; ++q) {
                const eng::Rect rect = gen.Box(bounds);
                ASSERT_EQ(fast.GetBodies(rect), direct.GetBodies(rect)) << "query " << q;
                // The list starts with a random body, perhaps one not inserted this frame, so both
                // trees must treat entries already held in the same way.
                std::vector<IQuadTreeBody*> held = {&bodies[static_cast<std::size_t>(gen.Range(0, 119))]};
                std::vector<IQuadTreeBody*> heldDirect = held;
                fast.GetBodies(rect, held);
                direct.GetBodies(rect, heldDirect);
                ASSERT_EQ(held, heldDirect) << "appending query " << q;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, QuadTreeEquivalenceTest,
                         ::testing::Values(TreeLimits{6, 6}, TreeLimits{1, 5}, TreeLimits{3, 3}, TreeLimits{0, 4},
                                           TreeLimits{2, 0}),
                         [](const ::testing::TestParamInfo<TreeLimits>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // stream operator's text with its spaces and comma cannot serve; {6,
                             // 6} becomes Leaf6Depth6.
                             return "Leaf" + std::to_string(info.param.maxBodiesPerNode) + "Depth" +
                                    std::to_string(info.param.maxLevel);
                         });

}  // namespace
}  // namespace wg
