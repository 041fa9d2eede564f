// One frame of the collision step over real collider boxes on scene nodes:
// placement from the nodes, the tree rebuild, the active layers' search and the
// enter, stay and exit reports, with listeners where the game has them (monsters
// on enter and exit, shots and pickups on enter). Ours against the direct port
// of the original design and, when available, Box2D's dynamic tree finding the
// same touching pairs (Box2D's side reports nothing, so it does less work).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "BenchCrowd.h"
#include "ColliderScenePort.h"
#include "collision/ColliderLayerMatrix.h"
#include "collision/ColliderScene.h"
#include "collision/QuadTreeColliderBox.h"
#include "engine/core/Subscription.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#ifdef WG_HAVE_BOX2D
#include <box2d/b2_dynamic_tree.h>
#endif

namespace {

using wg::ColliderLayerEnum;
using wg::QuadTreeColliderBox;
using Pair = std::pair<int, int>;  // crowd indices: searching box, found box

// Exits are counted for monsters alone, so when a shot and a monster part, only the monster's
// report is heard, while their first touch can be heard once from each box.
bool ListensToExit(ColliderLayerEnum layer) { return layer == ColliderLayerEnum::Enemy; }

bool ListensToEnter(ColliderLayerEnum layer) {
    return layer != ColliderLayerEnum::Player && layer != ColliderLayerEnum::PlayerItemCheck;
}

// The crowd as nodes with collider boxes; every third hero bullet is an
// oriented box turned along its flight.
class BoxWorld {
public:
    // Builds one node and one box per crowd member, so index i means the same member in crowd_,
    // boxes_ and index_. MakeCrowd draws from a fixed seed, so contenders built with the same
    // count start from the same boxes and their pairs can be compared. Ours alone asks for the
    // ColliderScene; for the others colliderScene() stays null.
    explicit BoxWorld(int count, bool withColliderScene) : crowd_(bench::MakeCrowd(count)) {
        eng::Scene& scene = runtime_.scenes().active();
        if (withColliderScene) {
            colliderScene_ = &scene.CreateObject("BattleRoot").AddComponent<wg::ColliderScene>();
        }
        boxes_.reserve(crowd_.size());
        for (std::size_t i = 0; i < crowd_.size(); ++i) {
            const bench::CrowdMember& member = crowd_[i];
            eng::GameObject& node = scene.CreateObject("body");
            node.transform().SetLocalPosition(eng::Vec3(member.center));
            auto& box = node.AddComponent<QuadTreeColliderBox>();
            box.size = member.size;
            // The test is on the crowd index, not on a count of bullets: a bullet at index 3 or 6
            // becomes an oriented box, one at 4 stays axis-aligned. Over a large crowd that comes
            // to about a third of the bullets.
            if (member.layer == ColliderLayerEnum::PlayerEffect && i % 3 == 0) {
                box.useOBBCollider = true;
                box.useTransformRotation = true;
                // atan2 gives radians and the node takes degrees, so a velocity of (0, 8) gives
                // 90. The rotation is set once here; Move writes positions only.
                node.transform().SetLocalRotation(std::atan2(member.velocity.y, member.velocity.x) * eng::kRadToDeg);
            }
            box.SetColliderLayerEnum(member.layer);
            index_[&box] = static_cast<int>(i);
            boxes_.push_back(&box);
        }
    }

    // Steps the crowd data and then copies each center to its node, because the boxes take their
    // placement from the nodes. It must run before the contender's collision step, or that step
    // would see last frame's positions.
    void Move() {
        for (std::size_t i = 0; i < crowd_.size(); ++i) {
            crowd_[i].Move();
            boxes_[i]->transform().SetLocalPosition(eng::Vec3(crowd_[i].center));
        }
    }

    const std::vector<bench::CrowdMember>& crowd() const { return crowd_; }
    const std::vector<QuadTreeColliderBox*>& boxes() const { return boxes_; }
    wg::ColliderScene* colliderScene() const { return colliderScene_; }
    // Throws std::out_of_range for a box that this world did not build.
    int IndexOf(const QuadTreeColliderBox* box) const { return index_.at(box); }

private:
    eng::Runtime runtime_;
    std::vector<bench::CrowdMember> crowd_;
    std::vector<QuadTreeColliderBox*> boxes_;
    std::unordered_map<const QuadTreeColliderBox*, int> index_;
    wg::ColliderScene* colliderScene_ = nullptr;
};

// Fits both QuadTreeColliderBox and PortColliderBody, since they name their events alike and the
// handler ignores its argument. The handler holds a reference to heard, so the contender owning
// the counter must stay at its address while the subscriptions live.
template <class Channels>
void ListenLikeTheGame(ColliderLayerEnum layer, Channels& channels, int& heard,
                       std::vector<eng::Subscription>& listening) {
    const auto count = [&heard](const auto&) { ++heard; };
    if (ListensToEnter(layer)) {
        listening.push_back(channels.OnColliderEnterEvent.Subscribe(count));
    }
    if (ListensToExit(layer)) {
        listening.push_back(channels.OnColliderExitEvent.Subscribe(count));
    }
}

struct Ours {
    explicit Ours(int count) : world(count, true) {
        for (QuadTreeColliderBox* box : world.boxes()) {
            ListenLikeTheGame(box->GetColliderLayerEnum(), *box, heard, listening);
        }
    }
    void Frame() {
        world.Move();
        world.colliderScene()->OnUpdate(bench::kCamera);
    }
    // After the first step every touching pair is in its searching box's contact set.
    std::vector<Pair> FirstStepPairs() {
        // Nothing has moved yet, so these are the pairs of the starting positions, as with the
        // other contenders.
        world.colliderScene()->OnUpdate(bench::kCamera);
        std::vector<Pair> pairs;
        for (const QuadTreeColliderBox* box : world.boxes()) {
            if (!wg::IsNeedCheckColliderLayer(box->ColliderLayerInt())) {
                continue;
            }
            for (const auto& contact : box->InColliderBodies().Members()) {
                // An entry may hold no box; it names no pair, and IndexOf would throw on it.
                if (contact.box != nullptr) {
                    pairs.emplace_back(world.IndexOf(box), world.IndexOf(contact.box));
                }
            }
        }
        return pairs;
    }
    BoxWorld world;
    int heard = 0;
    // Declared last and so destroyed first, while the counter and the boxes that the subscriptions
    // refer to still exist.
    std::vector<eng::Subscription> listening;
};

// Wraps each box in a body of its own, so the port shares the placement code but keeps separate
// contacts and events. The constructor only queues the bodies; the first OnUpdate registers them,
// which happens in the warm-up and so stays out of the timed loop.
struct Port {
    explicit Port(int count) : world(count, false), scene(bench::kCamera) {
        bodies.reserve(world.boxes().size());
        for (QuadTreeColliderBox* box : world.boxes()) {
            auto& body = *bodies.emplace_back(std::make_unique<wg::port::PortColliderBody>(*box));
            ListenLikeTheGame(box->GetColliderLayerEnum(), body, heard, listening);
            scene.AddCollider(body);
        }
    }
    void Frame() {
        world.Move();
        scene.OnUpdate(bench::kCamera);
    }
    std::vector<Pair> FirstStepPairs() {
        scene.OnUpdate(bench::kCamera);
        // bodies[i] wraps boxes()[i], so i is the same crowd index that the other contenders
        // report.
        std::unordered_map<const wg::IQuadTreeBody*, int> index;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            index[bodies[i].get()] = static_cast<int>(i);
        }
        std::vector<Pair> pairs;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            if (!wg::IsNeedCheckColliderLayer(bodies[i]->ColliderLayerInt())) {
                continue;
            }
            for (const wg::IQuadTreeBody* other : bodies[i]->InColliderBodies()) {
                pairs.emplace_back(static_cast<int>(i), index.at(other));
            }
        }
        return pairs;
    }
    BoxWorld world;
    // Held by pointer because the scene's lists and the contact sets keep the bodies' addresses.
    std::vector<std::unique_ptr<wg::port::PortColliderBody>> bodies;
    wg::port::PortColliderScene scene;
    int heard = 0;
    std::vector<eng::Subscription> listening;
};

#ifdef WG_HAVE_BOX2D
b2AABB ToB2(const eng::Rect& r) { return {{r.x, r.y}, {r.xMax(), r.yMax()}}; }

// Box2D keeps its tree between frames and moves the proxies that left their
// enlarged boxes; every active box still searches each frame.
struct Box2D {
    explicit Box2D(int count) : world(count, false) {
        for (QuadTreeColliderBox* box : world.boxes()) {
            // proxies[i] belongs to boxes()[i]. The box is also the proxy's user data, which
            // QueryCallback casts back.
            proxies.push_back(tree.CreateProxy(ToB2(box->UpdateAABBRect()), box));
            if (wg::IsNeedCheckColliderLayer(box->ColliderLayerInt())) {
                active.push_back(box);
            }
        }
    }
    void Frame() {
        world.Move();
        int pairs = 0;
        FindPairs([&pairs](QuadTreeColliderBox&, QuadTreeColliderBox&) { ++pairs; });
        // Gives the pair count a use the optimizer has to respect, so the search is not removed as
        // dead code.
        benchmark::DoNotOptimize(pairs);
    }
    // Moves every proxy before the first search, so that no search meets a tree in which some
    // boxes are still at their old place.
    template <class OnPair>
    void FindPairs(OnPair&& onPair) {
        const std::vector<QuadTreeColliderBox*>& boxes = world.boxes();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            boxes[i]->OnPerTickReset();
            // Box2D stretches the enlarged box along this displacement, so a moving box leaves it
            // less often. A bullet at speed 8 covers 8/60, about 0.13 units, per frame. The pairs
            // found do not depend on it, as the callback tests the real shapes.
            const eng::Vec2 d = world.crowd()[i].Displacement();
            tree.MoveProxy(proxies[i], ToB2(boxes[i]->UpdateAABBRect()), {d.x, d.y});
        }
        for (QuadTreeColliderBox* self : active) {
            // OnPair deduces to a reference type when the caller passes an lvalue, and Search
            // keeps a pointer to it, so the reference has to be stripped.
            Search<std::remove_reference_t<OnPair>> search{&tree, self, &onPair};
            tree.Query(&search, ToB2(self->AABBRect()));
        }
    }
    template <class OnPair>
    struct Search {
        // Box2D calls this for each proxy whose enlarged box overlaps the query rect, the
        // searching box included, so layers and real shapes are still to be tested. Returning true
        // continues the query; false would end it at this proxy.
        bool QueryCallback(int proxy) {
            auto* other = static_cast<QuadTreeColliderBox*>(tree->GetUserData(proxy));
            if (other == self || !wg::CanCollide(self->ColliderLayerInt(), other->ColliderLayerInt())) {
                return true;
            }
            // One oriented box is enough to need the oriented test.
            // PortColliderScene::CheckCollider chooses the same way, which the pair comparison
            // relies on.
            const bool touching = self->UseOBBCollider() || other->UseOBBCollider()
                                      ? wg::CheckOBBCollider(self->UpdateOBBRect(), other->UpdateOBBRect())
                                      : wg::RectsOverlap(self->AABBRect(), other->AABBRect());
            if (touching) {
                (*onPair)(*self, *other);
            }
            return true;
        }
        const b2DynamicTree* tree;
        QuadTreeColliderBox* self;
        OnPair* onPair;
    };
    std::vector<Pair> FirstStepPairs() {
        std::vector<Pair> found;
        FindPairs([&](QuadTreeColliderBox& a, QuadTreeColliderBox& b) {
            found.emplace_back(world.IndexOf(&a), world.IndexOf(&b));
        });
        return found;
    }
    BoxWorld world;
    b2DynamicTree tree;
    std::vector<int> proxies;
    std::vector<QuadTreeColliderBox*> active;
    // ColliderStep resets and reads this member on each contender, so it must exist here too;
    // heard/frame then reads 0.
    int heard = 0;  // nothing is reported
};
#endif

template <class Contender>
std::vector<Pair> FirstFramePairs(int count) {
    Contender contender(count);
    std::vector<Pair> pairs = contender.FirstStepPairs();
    // Contact sets and tree queries yield pairs in no common order, so they are sorted to let two
    // lists be compared with !=.
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

// Until a frame allocates nothing (contact sets have reached their sizes), for
// at most 300 frames or four seconds.
template <class Contender>
void WarmUp(Contender& contender) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 300; ++frame) {
        const std::uint64_t before = bench::AllocationCount();
        contender.Frame();
        // At least one frame runs, and a single frame without allocations ends the warm-up, so a
        // later frame may still allocate and show in allocs/frame. The clock is read between
        // frames, so a slow frame can overrun the limit.
        if (bench::AllocationCount() == before || std::chrono::steady_clock::now() - start > std::chrono::seconds(4)) {
            return;
        }
    }
}

template <class Contender>
void ColliderStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Runs before any timing and compares the starting positions only. For Port it compares two
    // builds of the port itself.
    if (FirstFramePairs<Contender>(count) != FirstFramePairs<Port>(count)) {
        state.SkipWithError("found different touching pairs than the direct port");
        return;
    }
    Contender contender(count);
    WarmUp(contender);
    // Drops the warm-up's reports, among them the enters of the very first frame, where each
    // touching pair is new.
    contender.heard = 0;
    const std::uint64_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) {
        contender.Frame();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - allocationsBefore) / frames;
    // Enter and exit reports that reached a listener.
    state.counters["heard/frame"] = contender.heard / frames;
}

// The explicit names make "ColliderStep/Ours/500", which RatioReporter splits into group
// "ColliderStep/500" and variant "Ours". The default name, "ColliderStep<Ours>/500", has a single
// slash and would be left out of the ratio table.
BENCHMARK(ColliderStep<Ours>)->Name("ColliderStep/Ours")->Apply(bench::CrowdSizes);
BENCHMARK(ColliderStep<Port>)->Name("ColliderStep/Port")->Apply(bench::CrowdSizes);
#ifdef WG_HAVE_BOX2D
BENCHMARK(ColliderStep<Box2D>)->Name("ColliderStep/Box2D")->Apply(bench::CrowdSizes);
#endif

}  // namespace
