#pragma once
// The collision world of a battle: the registry of collider boxes and the
// per-frame step that rebuilds the quad tree over the camera rectangle, lets the
// boxes of the active layers search it and reports enter, stay and exit to both
// boxes of each touching pair.
//
// Exit rule: a box reports exit (for every box in its contact set, touching or
// not) when it occurs fewer times in this step's contacts than in the previous
// step's. A searching box occurs once when it touches anything; any other box
// once per searching box that touches it.
//
// Registration changes wait for the next step, so no list is reshaped while it
// is walked. A box that is removed, hidden or destroyed during a step takes no
// further part in it: it is neither searched nor found, and a pair whose one
// side drops out between the two sides' reports ends at once for the other side.
#include <cstdint>
#include <string_view>
#include <vector>

#include "collision/QuadTree.h"
#include "engine/core/Math.h"
#include "framework/MonoSingleton.h"

namespace wg {

class QuadTreeColliderBox;

class ColliderScene : public MonoSingleton<ColliderScene> {
public:
    static constexpr std::string_view kTypeName = "ColliderScene";

    ColliderScene();

    // Called by the boxes; applied at the start of the next step. A removed box
    // is out of the current step at once.
    void AddCollider(QuadTreeColliderBox& body);
    void RemoveCollider(QuadTreeColliderBox& body);

    // The whole collision step, once per frame while the battle is in play.
    // `cameraBound` is the battle scene's camera rectangle of this frame.
    void OnUpdate(const eng::Rect& cameraBound);

    // Registered boxes, not counting additions that wait for the next step.
    std::size_t EntityCount() const { return entityList_.size() - holes_; }

protected:
    void OnDuplicateInstance() override;
    void OnDestroyIns() override;

private:
    struct Entity {
        QuadTreeColliderBox* box = nullptr;  // null once removed, until the next step
        std::int32_t slot = -1;              // in this step's tree, -1 when not inserted
        std::int32_t curCount = 0;           // occurrences in this step's contacts
        std::int32_t lastSeen = 0;           // previous step's occurrences walked by the exit pass
        bool needCheck = false;              // searches the tree; fixed at registration
    };
    // What a search reads of each candidate, by tree slot, contiguous.
    struct Inserted {
        eng::Rect rect;
        std::int32_t entity = 0;
        std::int32_t layer = 0;
        bool useOBB = false;
    };

    void ProcessColliderAddOrRemove();
    void BuildTree(const eng::Rect& cameraBound);
    void CheckCollider();
    void MarkContacts(const QuadTreeColliderBox& searcher);
    void ReportContact(std::int32_t searcher, std::int32_t found);
    void CountContact(std::int32_t entity);
    void ReportExits();
    bool Participates(std::int32_t entity) const;

    QuadTree quadTree_;
    // Registered boxes in order of registration.
    std::vector<Entity> entityList_;
    std::size_t holes_ = 0;
    // Positions in entityList_ of the boxes on active layers, in order.
    std::vector<std::int32_t> needCheckColliderList_;
    // Additions waiting for the next step, in order; null once withdrawn.
    std::vector<QuadTreeColliderBox*> pendingAdds_;
    // This step's and the previous step's contacts as positions in entityList_,
    // one entry per occurrence.
    std::vector<std::int32_t> curInColliderBodies_;
    std::vector<std::int32_t> lastInColliderBodies_;
    std::vector<Inserted> inserted_;
    // Marks the searching box's contacts, so each candidate's test is O(1).
    std::uint32_t searchStamp_ = 0;
    // Old position -> new one while squeezing out removed boxes (-1: removed).
    std::vector<std::int32_t> remap_;
    bool inStep_ = false;
};

}  // namespace wg
