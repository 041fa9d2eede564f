/*
 * Runs a plain collision step for the benchmark to measure against. AddCollider and RemoveCollider
 * only queue a change; OnUpdate applies the queue, rebuilds the tree from the registered bodies,
 * lets those on searching layers look for partners, and sends the exits last. A touch is passed to
 * both bodies, which keep their own contact sets and raise their own events. Two lists of touched
 * bodies link one step to the next. The scene and the contact sets hold plain pointers, so bodies
 * must stay alive while the scene is being updated.
 */
#pragma once
// A direct port of the collision scene as first designed, kept as the benchmark
// baseline: lists searched linearly to add, remove and de-duplicate, a queue of
// registration changes, a hash set of contacts per body, and the port of the
// quad tree. Placement comes from real collider boxes, so both scenes pay the
// same for it. Clarity over speed; no protection against bodies that go away
// during a step.
#include <algorithm>
#include <deque>
#include <unordered_set>
#include <vector>

#include "QuadTreePort.h"
#include "collision/ColliderLayerMatrix.h"
#include "collision/OBB.h"
#include "collision/QuadTreeColliderBox.h"
#include "collision/RectOverlap.h"
#include "framework/CustomEvent.h"

namespace wg::port {

// Geometry, layer and tick reset are forwarded to the placement box, which must outlive this body;
// contacts and events are its own.
class PortColliderBody final : public IQuadTreeBody {
public:
    explicit PortColliderBody(QuadTreeColliderBox& placement) : placement_(&placement) {}

    CustomEvent<IQuadTreeBody*> OnColliderEnterEvent;
    CustomEvent<IQuadTreeBody*> OnColliderEvent;
    CustomEvent<IQuadTreeBody*> OnColliderExitEvent;

    const std::unordered_set<IQuadTreeBody*>& InColliderBodies() const { return inColliderBodies_; }

    const eng::Rect& AABBRect() const override { return placement_->AABBRect(); }
    const eng::Rect& UpdateAABBRect() override { return placement_->UpdateAABBRect(); }
    const OBB* OBBRect() const override { return placement_->OBBRect(); }
    bool IsOBBDirty() const override { return placement_->IsOBBDirty(); }
    const OBB& UpdateOBBRect() override { return placement_->UpdateOBBRect(); }
    bool UseOBBCollider() const override { return placement_->UseOBBCollider(); }
    int ColliderLayerInt() const override { return placement_->ColliderLayerInt(); }
    void OnPerTickReset() override { placement_->OnPerTickReset(); }

    void OnCollider(IQuadTreeBody& other) override {
        // insert reports true only for a new contact, so enter fires once while the contact lasts,
        // and the stay event fires on each call, the first included. If both bodies search and
        // find each other, each gets two calls per step: two stays, but still one enter.
        if (inColliderBodies_.insert(&other).second) {
            OnColliderEnterEvent.Invoke(&other);
        }
        OnColliderEvent.Invoke(&other);
    }
    // Handles one side only and does not call back into other, which keeps the overload below from
    // recursing.
    void OnExitCollider(IQuadTreeBody& other) override {
        inColliderBodies_.erase(&other);
        OnColliderExitEvent.Invoke(&other);
    }
    // Ends all contacts on both sides: a body touching two others raises two exits, and each
    // partner raises one. The partners erase this body from their own sets, not from the one being
    // walked, so the loop stays valid; its own set is cleared only afterwards. A partner handled
    // later no longer holds this body and so does not report the same exit again.
    void OnExitCollider() override {
        for (IQuadTreeBody* other : inColliderBodies_) {
            OnColliderExitEvent.Invoke(other);
            other->OnExitCollider(*this);
        }
        inColliderBodies_.clear();
    }

private:
    QuadTreeColliderBox* placement_;
    std::unordered_set<IQuadTreeBody*> inColliderBodies_;
};

class PortColliderScene {
public:
    explicit PortColliderScene(const eng::Rect& camera)
        : quadTree_(camera, PortQuadTreePool::DefaultMaxBodiesPerNode, PortQuadTreePool::DefaultMaxLevel, pool_) {}

    void AddCollider(IQuadTreeBody& body) { queue_.push_back({true, &body}); }
    void RemoveCollider(IQuadTreeBody& body) { queue_.push_back({false, &body}); }

    void OnUpdate(const eng::Rect& camera) {
        ProcessColliderAddOrRemove();
        BuildTree(camera);
        CheckCollider();
        // CheckCollider has taken entries out of this list for the touches it found; the bodies
        // still in it get their exits now.
        for (IQuadTreeBody* body : lastInColliderBodies_) {
            body->OnExitCollider();
        }
        lastInColliderBodies_.clear();
        // The last list was just cleared, so the swap leaves the current list empty for the next
        // step and reuses both buffers.
        std::swap(lastInColliderBodies_, curInColliderBodies_);
    }

private:
    struct TickColliderAddOrRemove {
        bool add;
        IQuadTreeBody* body;
    };

    static void RemoveFirst(std::vector<IQuadTreeBody*>& list, IQuadTreeBody* body) {
        const auto at = std::find(list.begin(), list.end(), body);
        if (at != list.end()) {
            list.erase(at);
        }
    }

    void ProcessColliderAddOrRemove() {
        while (!queue_.empty()) {
            const TickColliderAddOrRemove entry = queue_.front();
            queue_.pop_front();
            // The layer is read when the change is applied, not when it was queued, and it decides
            // which lists are touched. A body should therefore have the same kind of layer at its
            // removal as when it was added.
            const bool active = IsNeedCheckColliderLayer(entry.body->ColliderLayerInt());
            if (entry.add) {
                // A body already registered is skipped, so adding it twice has no effect. The scan
                // makes registration quadratic: 10,000 new bodies take about 50 million
                // comparisons in the first step.
                if (std::find(entityList_.begin(), entityList_.end(), entry.body) == entityList_.end()) {
                    entityList_.push_back(entry.body);
                    if (active) {
                        needCheckColliderList_.push_back(entry.body);
                    }
                }
            } else {
                RemoveFirst(entityList_, entry.body);
                if (active) {
                    RemoveFirst(needCheckColliderList_, entry.body);
                }
                RemoveFirst(curInColliderBodies_, entry.body);
                RemoveFirst(lastInColliderBodies_, entry.body);
            }
        }
    }

    void BuildTree(const eng::Rect& camera) {
        quadTree_.Clear();
        quadTree_.SetBound(camera);
        for (IQuadTreeBody* body : entityList_) {
            // The reset and the rect update come before Insert, so the tree files the body under
            // this tick's rect.
            body->OnPerTickReset();
            body->UpdateAABBRect();
            quadTree_.Insert(*body);
        }
    }

    void CheckCollider() {
        for (IQuadTreeBody* b : needCheckColliderList_) {
            const int layer = b->ColliderLayerInt();
            const eng::Rect rect = b->AABBRect();
            const bool useOBB = b->UseOBBCollider();
            // Makes the searching body enter the current list once per search, while partners
            // enter once per pair: a body touching three others adds four entries.
            bool first = true;
            for (IQuadTreeBody* c : quadTree_.GetBodies(rect)) {
                if (c == b || !CanCollide(layer, c->ColliderLayerInt())) {
                    continue;
                }
                const bool touching = useOBB || c->UseOBBCollider()
                                          ? CheckOBBCollider(b->UpdateOBBRect(), c->UpdateOBBRect())
                                          : RectsOverlap(rect, c->AABBRect());
                if (!touching) {
                    continue;
                }
                b->OnCollider(*c);
                c->OnCollider(*b);
                if (first) {
                    first = false;
                    curInColliderBodies_.push_back(b);
                    RemoveFirst(lastInColliderBodies_, b);
                }
                curInColliderBodies_.push_back(c);
                RemoveFirst(lastInColliderBodies_, c);
            }
        }
    }

    // Declared before quadTree_, which is constructed with it, so the pool exists first and is
    // destroyed after the tree.
    PortQuadTreePool pool_;
    PortQuadTree quadTree_;
    std::vector<IQuadTreeBody*> entityList_;
    std::vector<IQuadTreeBody*> needCheckColliderList_;
    std::vector<IQuadTreeBody*> curInColliderBodies_;
    std::vector<IQuadTreeBody*> lastInColliderBodies_;
    std::deque<TickColliderAddOrRemove> queue_;
};

}  // namespace wg::port
