// One frame of the collision step: rebuild the broad phase over the camera
// rectangle and search it from every box on an active layer, counting the
// touching pairs that the layer matrix allows. Ours against the direct port of
// the original design and, when available, Box2D's dynamic tree.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "BenchCrowd.h"
#include "QuadTreePort.h"
#include "collision/ColliderLayerMatrix.h"
#include "collision/QuadTree.h"
#include "collision/RectOverlap.h"
#include "doubles/FakeQuadTreeBody.h"

#ifdef WG_HAVE_BOX2D
#include <box2d/b2_dynamic_tree.h>
#endif

namespace {

using wg::IQuadTreeBody;
using wg::test::FakeQuadTreeBody;

// The box a crowd member occupies in this frame.
eng::Rect BoxOf(const bench::CrowdMember& member) {
    // Rect takes a corner and the full size: a member at (2, 3) of size (1, 0.5) gives x 1.5 and y
    // 2.75.
    const eng::Vec2 half = member.size * 0.5f;
    return {member.center.x - half.x, member.center.y - half.y, member.size.x, member.size.y};
}

// crowd[i] and bodies[i] are the same member, and active points into bodies. Neither vector may be
// resized or reordered after construction, and the world is passed by reference to keep those
// pointers good.
struct BenchWorld {
    explicit BenchWorld(int count) : crowd(bench::MakeCrowd(count)) {
        bodies.reserve(crowd.size());
        for (const bench::CrowdMember& member : crowd) {
            bodies.emplace_back(BoxOf(member), static_cast<int>(member.layer));
        }
        // A second pass, once bodies has its final size, so that no growth moves the elements
        // active points at. Bodies left out start no search but are still inserted and can be
        // found.
        for (FakeQuadTreeBody& body : bodies) {
            if (wg::IsNeedCheckColliderLayer(body.ColliderLayerInt())) {
                active.push_back(&body);
            }
        }
    }

    // Sets the rectangles only; Frame calls UpdateAABBRect on each body afterwards, so Move comes
    // first.
    void Move() {
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            crowd[i].Move();
            bodies[i].SetRect(BoxOf(crowd[i]));
        }
    }

    eng::Rect camera = bench::kCamera;
    std::vector<bench::CrowdMember> crowd;
    std::vector<FakeQuadTreeBody> bodies;
    std::vector<FakeQuadTreeBody*> active;
};

// A search with a body's own box finds that body too, hence the identity test. Pairs are ordered:
// two active bodies that touch are reported from both sides when the matrix allows both
// directions.
bool Touching(const IQuadTreeBody& self, const IQuadTreeBody& other) {
    return &self != &other && wg::CanCollide(self.ColliderLayerInt(), other.ColliderLayerInt()) &&
           wg::RectsOverlap(self.AABBRect(), other.AABBRect());
}

using Pair = std::pair<const IQuadTreeBody*, const IQuadTreeBody*>;

// Rebuild and search, as the collision scene does each frame.
template <class Tree, class OnPair>
void QuadTreeFrame(Tree& tree, BenchWorld& world, OnPair&& onPair) {
    // Clear goes first: in the port SetBound changes the root alone, and old children would keep
    // quarters of the old rectangle.
    tree.Clear();
    tree.SetBound(world.camera);
    for (FakeQuadTreeBody& body : world.bodies) {
        body.OnPerTickReset();
        body.UpdateAABBRect();
        tree.Insert(body);
    }
    // Searching waits for the last insertion, or early searches would miss later bodies.
    for (FakeQuadTreeBody* self : world.active) {
        // The port returns its own cache by reference and refills it on the next search, so onPair
        // must not search this tree. Candidates are only near the box; Touching makes the exact
        // test.
        for (IQuadTreeBody* other : tree.GetBodies(self->AABBRect())) {
            if (Touching(*self, *other)) {
                onPair(Pair{self, other});
            }
        }
    }
}

// A contender is built from the world and offers Frame(world, onPair), which SortedPairs and
// CollisionFrame call.
struct OursTree {
    explicit OursTree(const BenchWorld& world) : tree(world.camera) {}
    template <class OnPair>
    void Frame(BenchWorld& world, OnPair&& onPair) {
        QuadTreeFrame(tree, world, onPair);
    }
    wg::QuadTree tree;
};

struct PortTree {
    explicit PortTree(const BenchWorld& world)
        : tree(world.camera, wg::port::PortQuadTreePool::DefaultMaxBodiesPerNode,
               wg::port::PortQuadTreePool::DefaultMaxLevel, pool) {}
    template <class OnPair>
    void Frame(BenchWorld& world, OnPair&& onPair) {
        QuadTreeFrame(tree, world, onPair);
    }
    // Declared before the tree, which keeps a pointer to it: the pool is built first and destroyed
    // last.
    wg::port::PortQuadTreePool pool;
    wg::port::PortQuadTree tree;
};

#ifdef WG_HAVE_BOX2D
b2AABB ToB2(const eng::Rect& r) { return {{r.x, r.y}, {r.xMax(), r.yMax()}}; }

// Box2D keeps its tree between frames and moves the proxies that left their
// enlarged boxes; every active box still searches each frame, since contacts
// are reported on every frame they last.
struct Box2DTree {
    // Frame relies on proxies[i] belonging to bodies[i].
    explicit Box2DTree(BenchWorld& world) {
        for (FakeQuadTreeBody& body : world.bodies) {
            proxies.push_back(tree.CreateProxy(ToB2(body.AABBRect()), &body));
        }
    }
    template <class OnPair>
    void Frame(BenchWorld& world, OnPair&& onPair) {
        for (std::size_t i = 0; i < world.bodies.size(); ++i) {
            FakeQuadTreeBody& body = world.bodies[i];
            body.OnPerTickReset();
            const eng::Vec2 d = world.crowd[i].Displacement();
            // The displacement lets Box2D stretch an enlarged box along the motion, so a steadily
            // moving body is reinserted less often.
            tree.MoveProxy(proxies[i], ToB2(body.UpdateAABBRect()), {d.x, d.y});
        }
        for (FakeQuadTreeBody* self : world.active) {
            // OnPair deduces to a reference type for an lvalue callable, and a pointer to a
            // reference is ill-formed, so the reference is stripped.
            Search<std::remove_reference_t<OnPair>> search{&tree, self, &onPair};
            tree.Query(&search, ToB2(self->AABBRect()));
        }
    }
    template <class OnPair>
    struct Search {
        bool QueryCallback(int proxy) {
            const auto* other = static_cast<IQuadTreeBody*>(tree->GetUserData(proxy));
            if (Touching(*self, *other)) {
                (*onPair)(Pair{self, other});
            }
            // True continues the query; false would end it at this candidate.
            return true;
        }
        const b2DynamicTree* tree;
        const IQuadTreeBody* self;
        OnPair* onPair;
    };
    b2DynamicTree tree;
    std::vector<int> proxies;
};
#endif

// Runs one frame without moving the world, so two contenders see the same boxes and their pairs
// can be compared by address. Sorting removes the search order, while duplicates stay and would
// show as a difference.
template <class Contender>
std::vector<Pair> SortedPairs(BenchWorld& world) {
    Contender contender(world);
    std::vector<Pair> pairs;
    contender.Frame(world, [&](const Pair& p) { pairs.push_back(p); });
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

template <class Contender>
void CollisionFrame(benchmark::State& state) {
    BenchWorld world(static_cast<int>(state.range(0)));
    // Every contender must find exactly the pairs of the direct port.
    if (SortedPairs<Contender>(world) != SortedPairs<PortTree>(world)) {
        state.SkipWithError("found different touching pairs than the direct port");
        return;
    }
    Contender contender(world);
    int pairs = 0;
    const auto count = [&](const Pair&) { ++pairs; };
    // Gives the contender's buffers a chance to grow before allocations are counted.
    for (int warm = 0; warm < 3; ++warm) {
        world.Move();
        contender.Frame(world, count);
    }
    // count holds pairs by reference, so the warm-up's hits are dropped here.
    pairs = 0;
    const std::uint64_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) {
        world.Move();
        contender.Frame(world, count);
        benchmark::DoNotOptimize(pairs);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - allocationsBefore) / frames;
    state.counters["pairs/frame"] = pairs / frames;
    state.counters["searches/frame"] = static_cast<double>(world.active.size());
}

// The movement shared by every contender's frame, for subtracting by eye.
void MotionOnly(benchmark::State& state) {
    BenchWorld world(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        world.Move();
        // Makes the compiler treat the writes of Move as observed, so it keeps them.
        benchmark::ClobberMemory();
    }
}

BENCHMARK(CollisionFrame<OursTree>)->Name("CollisionFrame/Ours")->Apply(bench::CrowdSizes);
BENCHMARK(CollisionFrame<PortTree>)->Name("CollisionFrame/Port")->Apply(bench::CrowdSizes);
#ifdef WG_HAVE_BOX2D
BENCHMARK(CollisionFrame<Box2DTree>)->Name("CollisionFrame/Box2D")->Apply(bench::CrowdSizes);
#endif
BENCHMARK(MotionOnly)->Name("CollisionFrame/MotionOnly")->Apply(bench::CrowdSizes);

}  // namespace
