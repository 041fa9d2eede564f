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
#include "collision/OBB.h"
#include "collision/QuadTree.h"
#include "collision/RectOverlap.h"

#ifdef WG_HAVE_BOX2D
#include <box2d/b2_dynamic_tree.h>
#endif

namespace {

using wg::ColliderLayerEnum;
using wg::IQuadTreeBody;

class BenchBody final : public IQuadTreeBody {
public:
    explicit BenchBody(const bench::CrowdMember& member)
        : member_(member),
          layer_(static_cast<int>(member.layer)),
          obb_(member.center, member.size, 0.0f) {
        UpdateAABBRect();
    }

    void Move() { member_.Move(); }
    eng::Vec2 Displacement() const { return member_.Displacement(); }

    const eng::Rect& AABBRect() const override { return rect_; }
    const eng::Rect& UpdateAABBRect() override {
        const eng::Vec2 half = member_.size * 0.5f;
        rect_ = {member_.center.x - half.x, member_.center.y - half.y, member_.size.x,
                 member_.size.y};
        return rect_;
    }
    const wg::OBB* OBBRect() const override { return &obb_; }
    bool IsOBBDirty() const override { return false; }
    const wg::OBB& UpdateOBBRect() override { return obb_; }
    bool UseOBBCollider() const override { return false; }
    int ColliderLayerInt() const override { return layer_; }
    void OnPerTickReset() override {}
    void OnCollider(IQuadTreeBody&) override {}
    void OnExitCollider() override {}
    void OnExitCollider(IQuadTreeBody&) override {}

private:
    bench::CrowdMember member_;
    int layer_;
    eng::Rect rect_;
    wg::OBB obb_;
};

struct BenchWorld {
    explicit BenchWorld(int count) {
        const std::vector<bench::CrowdMember> crowd = bench::MakeCrowd(count);
        bodies.reserve(crowd.size());
        for (const bench::CrowdMember& member : crowd) {
            bodies.emplace_back(member);
        }
        for (BenchBody& body : bodies) {
            if (wg::IsNeedCheckColliderLayer(body.ColliderLayerInt())) {
                active.push_back(&body);
            }
        }
    }

    void Move() {
        for (BenchBody& body : bodies) {
            body.Move();
        }
    }

    eng::Rect camera = bench::kCamera;
    std::vector<BenchBody> bodies;
    std::vector<BenchBody*> active;
};

bool Touching(const IQuadTreeBody& self, const IQuadTreeBody& other) {
    return &self != &other && wg::CanCollide(self.ColliderLayerInt(), other.ColliderLayerInt()) &&
           wg::RectsOverlap(self.AABBRect(), other.AABBRect());
}

using Pair = std::pair<const IQuadTreeBody*, const IQuadTreeBody*>;

// Rebuild and search, as the collision scene does each frame.
template <class Tree, class OnPair>
void QuadTreeFrame(Tree& tree, BenchWorld& world, OnPair&& onPair) {
    tree.Clear();
    tree.SetBound(world.camera);
    for (BenchBody& body : world.bodies) {
        body.OnPerTickReset();
        body.UpdateAABBRect();
        tree.Insert(body);
    }
    for (BenchBody* self : world.active) {
        for (IQuadTreeBody* other : tree.GetBodies(self->AABBRect())) {
            if (Touching(*self, *other)) {
                onPair(Pair{self, other});
            }
        }
    }
}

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
    wg::port::PortQuadTreePool pool;
    wg::port::PortQuadTree tree;
};

#ifdef WG_HAVE_BOX2D
b2AABB ToB2(const eng::Rect& r) {
    return {{r.x, r.y}, {r.xMax(), r.yMax()}};
}

// Box2D keeps its tree between frames and moves the proxies that left their
// enlarged boxes; every active box still searches each frame, since contacts
// are reported on every frame they last.
struct Box2DTree {
    explicit Box2DTree(BenchWorld& world) {
        for (BenchBody& body : world.bodies) {
            proxies.push_back(tree.CreateProxy(ToB2(body.AABBRect()), &body));
        }
    }
    template <class OnPair>
    void Frame(BenchWorld& world, OnPair&& onPair) {
        for (std::size_t i = 0; i < world.bodies.size(); ++i) {
            BenchBody& body = world.bodies[i];
            body.OnPerTickReset();
            const eng::Vec2 d = body.Displacement();
            tree.MoveProxy(proxies[i], ToB2(body.UpdateAABBRect()), {d.x, d.y});
        }
        for (BenchBody* self : world.active) {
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
    for (int warm = 0; warm < 3; ++warm) {
        world.Move();
        contender.Frame(world, count);
    }
    pairs = 0;
    const std::uint64_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) {
        world.Move();
        contender.Frame(world, count);
        benchmark::DoNotOptimize(pairs);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - allocationsBefore) / frames;
    state.counters["pairs/frame"] = pairs / frames;
    state.counters["searches/frame"] = static_cast<double>(world.active.size());
}

// The movement shared by every contender's frame, for subtracting by eye.
void MotionOnly(benchmark::State& state) {
    BenchWorld world(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        world.Move();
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
