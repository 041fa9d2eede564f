#include "collision/ColliderScene.h"

#include <cassert>

#include "collision/ColliderLayerMatrix.h"
#include "collision/QuadTreeColliderBox.h"
#include "collision/RectOverlap.h"
#include "engine/core/Log.h"

namespace wg {

namespace {
std::size_t Index(std::int32_t i) { return static_cast<std::size_t>(i); }
}  // namespace

// The bounds are replaced by the camera rectangle at every step, before any insertion.
ColliderScene::ColliderScene() : quadTree_({}, QuadTreePool::DefaultMaxBodiesPerNode, QuadTreePool::DefaultMaxLevel) {}

void ColliderScene::OnDuplicateInstance() {
    // The scene shares its node with the battle scene's root: keep the node.
    eng::Log::Error("ColliderScene Has Instance");
}

void ColliderScene::OnDestroyIns() {
    // Boxes that outlive this scene must be able to join the next one, and must
    // not keep contacts with boxes that go with it. Registered boxes are all
    // still allocated: a box leaves the registry before its node is freed.
    const auto detach = [](QuadTreeColliderBox* box) {
        if (box != nullptr) {
            box->isAddToColliderScene_ = false;
            box->sceneIndex_ = -1;
            box->pendingIndex_ = -1;
            box->inColliderBodies_.Clear();
        }
    };
    for (const Entity& e : entityList_) {
        detach(e.box);
    }
    for (QuadTreeColliderBox* box : pendingAdds_) {
        detach(box);
    }
    quadTree_.Clear();
}

void ColliderScene::AddCollider(QuadTreeColliderBox& body) {
    body.pendingIndex_ = static_cast<std::int32_t>(pendingAdds_.size());
    pendingAdds_.push_back(&body);
}

void ColliderScene::RemoveCollider(QuadTreeColliderBox& body) {
    const auto pending = Index(body.pendingIndex_);
    if (body.pendingIndex_ >= 0 && pending < pendingAdds_.size() && pendingAdds_[pending] == &body) {
        pendingAdds_[pending] = nullptr;
    }
    body.pendingIndex_ = -1;
    const auto registered = Index(body.sceneIndex_);
    if (body.sceneIndex_ >= 0 && registered < entityList_.size() && entityList_[registered].box == &body) {
        entityList_[registered].box = nullptr;
        ++holes_;
    }
    body.sceneIndex_ = -1;
}

bool ColliderScene::Participates(std::int32_t entity) const {
    const QuadTreeColliderBox* box = entityList_[Index(entity)].box;
    return box != nullptr && !box->IsExpired();
}

void ColliderScene::OnUpdate(const eng::Rect& cameraBound) {
    assert(!inStep_ && "ColliderScene::OnUpdate re-entered from a collision callback");
    inStep_ = true;
    ProcessColliderAddOrRemove();
    BuildTree(cameraBound);
    CheckCollider();
    ReportExits();
    lastInColliderBodies_.swap(curInColliderBodies_);
    curInColliderBodies_.clear();
    inStep_ = false;
}

void ColliderScene::ProcessColliderAddOrRemove() {
    bool reordered = false;
    if (holes_ > 0) {
        reordered = true;
        remap_.assign(entityList_.size(), -1);
        std::int32_t kept = 0;
        for (std::size_t i = 0; i < entityList_.size(); ++i) {
            if (entityList_[i].box == nullptr) {
                continue;
            }
            remap_[i] = kept;
            entityList_[i].box->sceneIndex_ = kept;
            entityList_[Index(kept)] = entityList_[i];
            ++kept;
        }
        entityList_.resize(Index(kept));
        holes_ = 0;
        // A removed box's exits were raised when it was removed; it leaves the
        // previous step's contacts altogether.
        std::size_t left = 0;
        for (const std::int32_t e : lastInColliderBodies_) {
            if (remap_[Index(e)] >= 0) {
                lastInColliderBodies_[left++] = remap_[Index(e)];
            }
        }
        lastInColliderBodies_.resize(left);
    }
    for (QuadTreeColliderBox* box : pendingAdds_) {
        if (box == nullptr) {
            continue;
        }
        reordered = true;
        box->pendingIndex_ = -1;
        box->sceneIndex_ = static_cast<std::int32_t>(entityList_.size());
        Entity& e = entityList_.emplace_back();
        e.box = box;
        e.needCheck = IsNeedCheckColliderLayer(box->ColliderLayerInt());
    }
    pendingAdds_.clear();
    // Grown with the list it maps, so a later compaction finds room.
    if (remap_.capacity() < entityList_.capacity()) remap_.reserve(entityList_.capacity());
    if (reordered) {
        needCheckColliderList_.clear();
        for (std::size_t i = 0; i < entityList_.size(); ++i) {
            if (entityList_[i].needCheck) {
                needCheckColliderList_.push_back(static_cast<std::int32_t>(i));
            }
        }
    }
}

void ColliderScene::BuildTree(const eng::Rect& cameraBound) {
    quadTree_.Clear();
    quadTree_.SetBound(cameraBound);
    inserted_.clear();
    for (std::size_t i = 0; i < entityList_.size(); ++i) {
        Entity& e = entityList_[i];
        e.curCount = 0;
        e.lastSeen = 0;
        e.slot = -1;
        // A box destroyed earlier in this frame leaves with its node at the frame's end.
        if (e.box->IsExpired()) {
            continue;
        }
        QuadTreeColliderBox& box = *e.box;
        box.OnPerTickReset();
        e.slot = static_cast<std::int32_t>(inserted_.size());
        inserted_.push_back(
            {box.UpdateAABBRect(), static_cast<std::int32_t>(i), box.ColliderLayerInt(), box.UseOBBCollider()});
        quadTree_.Insert(box);
    }
}

void ColliderScene::CheckCollider() {
    for (const std::int32_t searcher : needCheckColliderList_) {
        const Entity& b = entityList_[Index(searcher)];
        if (b.slot < 0 || !Participates(searcher)) {
            continue;
        }
        const Inserted self = inserted_[Index(b.slot)];
        MarkContacts(*b.box);
        // Callbacks never query the tree, so the slots stay valid for this walk.
        for (const std::int32_t slot : quadTree_.GetBodySlots(self.rect)) {
            const Inserted& c = inserted_[Index(slot)];
            if (c.entity == searcher || !CanCollide(self.layer, c.layer)) {
                continue;
            }
            const bool oriented = self.useOBB || c.useOBB;
            if (!oriented && !RectsOverlap(self.rect, c.rect)) {
                continue;
            }
            QuadTreeColliderBox* other = entityList_[Index(c.entity)].box;
            // A box removed or destroyed during this step is found no more.
            if (other == nullptr || other->IsExpired() ||
                (oriented && !CheckOBBCollider(b.box->UpdateOBBRect(), other->UpdateOBBRect()))) {
                continue;
            }
            ReportContact(searcher, c.entity);
            if (!Participates(searcher)) {
                break;
            }
        }
    }
}

void ColliderScene::MarkContacts(const QuadTreeColliderBox& searcher) {
    if (++searchStamp_ == 0) {
        // After 2^32 searches old marks could match again.
        for (const Entity& e : entityList_) {
            if (e.box != nullptr) {
                e.box->contactStamp_ = 0;
            }
        }
        searchStamp_ = 1;
    }
    // Contacts made or ended while the search goes on involve boxes that have
    // dropped out of it, or are made with boxes this search has already passed.
    for (const ColliderContactSet::Contact& contact : searcher.inColliderBodies_.Members()) {
        if (contact.box != nullptr) {
            contact.box->contactStamp_ = searchStamp_;
        }
    }
}

void ColliderScene::ReportContact(std::int32_t searcher, std::int32_t found) {
    QuadTreeColliderBox& b = *entityList_[Index(searcher)].box;
    QuadTreeColliderBox& c = *entityList_[Index(found)].box;
    // Contacts are held on both sides alike, so the searcher's set answers for both.
    const bool inContact = c.contactStamp_ == searchStamp_;
    const std::int32_t inB = b.ReportCollider(c, inContact);
    if (!Participates(found)) {
        // `c` went before it could learn of the contact, so its own exit will not end it.
        if (Participates(searcher) && b.inColliderBodies_.Contains(c)) {
            b.OnExitCollider(c);
        }
    } else if (Participates(searcher)) {
        const std::int32_t inC = c.ReportCollider(b, inContact);
        if (!Participates(searcher) && c.inColliderBodies_.Contains(b)) {
            c.OnExitCollider(b);
        }
        ColliderContactSet::Link(b.inColliderBodies_, inB, c, c.inColliderBodies_, inC, b);
    }
    CountContact(searcher);
    CountContact(found);
}

void ColliderScene::CountContact(std::int32_t entity) {
    Entity& e = entityList_[Index(entity)];
    if (!Participates(entity) || (e.needCheck && e.curCount > 0)) {
        return;
    }
    ++e.curCount;
    curInColliderBodies_.push_back(entity);
}

void ColliderScene::ReportExits() {
    // The previous step's occurrences of a box beyond its count in this step are
    // what is left over; its first left-over occurrence reports its exit (later
    // ones find its contact set empty).
    for (const std::int32_t entity : lastInColliderBodies_) {
        Entity& e = entityList_[Index(entity)];
        if (++e.lastSeen == e.curCount + 1 && Participates(entity)) {
            e.box->OnExitCollider();
        }
    }
}

}  // namespace wg
