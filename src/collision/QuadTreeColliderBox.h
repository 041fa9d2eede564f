#pragma once
// The collider box: a rectangle placed relative to its node, optionally tested
// as an oriented box. It registers with the collision scene while its object is
// shown, and reports the contacts the scene finds on three channels, each with
// the other box as payload: enter (contact began), stay (every frame of
// contact) and exit (contact ended).
//
// Placement (world units; p the node's position, s its scale: world scale with
// `isGlobalScale`, else local):
//   centre  p + s * offset with `useTransformScale`; else p + offset, or
//           p - offset when the node is mirrored (s.x < 0); then, with
//           `useTransformRotation`, turned about p by the node's rotation
//   size    |s * size| with `useTransformScale`, else `size`
//   angle   `obbRotation`, plus the node's rotation with `useTransformRotation`
//           (degrees, counter-clockwise); the axis-aligned rectangle of an
//           oriented box holds its turned corners.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collision/ColliderContactSet.h"
#include "collision/ColliderLayerEnum.h"
#include "collision/IQuadTreeBody.h"
#include "collision/OBB.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"
#include "framework/CustomEvent.h"

namespace wg {

class ColliderScene;

class QuadTreeColliderBox final : public eng::Component, public IQuadTreeBody {
public:
    static constexpr std::string_view kTypeName = "QuadTreeColliderBox";

    eng::Vec2 offset;                   // authored: centre relative to the node
    eng::Vec2 size{1.0f, 1.0f};         // authored: before scaling
    bool useOBBCollider = false;        // authored
    bool useTransformScale = false;     // authored
    bool useTransformRotation = false;  // authored
    float obbRotation = 0.0f;           // authored: degrees
    bool isGlobalScale = false;         // authored
    // Authored free tags, each at most once; the magnet's box carries "MagnetSkill".
    std::vector<std::string> colliderTag;

    CustomEvent<QuadTreeColliderBox*> OnColliderEnterEvent;
    CustomEvent<QuadTreeColliderBox*> OnColliderEvent;
    CustomEvent<QuadTreeColliderBox*> OnColliderExitEvent;

    ColliderLayerEnum GetColliderLayerEnum() const { return colliderLayerEnum; }
    // A different layer ends the box's contacts at once and re-registers it
    // (effective at the next step); the same layer does nothing.
    void SetColliderLayerEnum(ColliderLayerEnum layer);

    eng::Vec2 ColliderCenter() const;
    eng::Vec2 Size() const;

    // Registration with the collision scene's instance, applied at its next
    // step. Adding needs a shown box; removing ends every contact at once.
    void AddCollider();
    void RemoveCollider();
    bool IsAddToColliderScene() const { return isAddToColliderScene_; }

    void SetOBBDirty() { obbDirty_ = true; }
    const ColliderContactSet& InColliderBodies() const { return inColliderBodies_; }

    // Contact bookkeeping for the collision scene. Contacts are kept on both
    // sides alike: every contact one box holds, the other holds too.
    void OnCollider(QuadTreeColliderBox& other);
    // Raises exit even when `other` was not in contact.
    void OnExitCollider(QuadTreeColliderBox& other);

    const eng::Rect& AABBRect() const override { return aabbRect_; }
    const eng::Rect& UpdateAABBRect() override;
    const OBB* OBBRect() const override { return obbRect_ ? &*obbRect_ : nullptr; }
    bool IsOBBDirty() const override { return obbDirty_; }
    const OBB& UpdateOBBRect() override { return !obbDirty_ && obbRect_ ? *obbRect_ : RecomputeOBBRect(); }
    bool UseOBBCollider() const override { return useOBBCollider; }
    int ColliderLayerInt() const override { return static_cast<int>(colliderLayerEnum); }
    void OnPerTickReset() override { obbDirty_ = true; }
    void OnCollider(IQuadTreeBody& other) override;
    void OnExitCollider() override;
    void OnExitCollider(IQuadTreeBody& other) override;

    ENG_REFLECT(QuadTreeColliderBox, colliderLayerEnum, offset, size, useOBBCollider, useTransformScale,
                useTransformRotation, obbRotation, isGlobalScale, colliderTag)

protected:
    void OnEnable() override { AddCollider(); }
    // Retried here: the collision scene may have been created after OnEnable.
    void Start() override { AddCollider(); }
    void OnDisable() override { RemoveCollider(); }
    void OnDestroy() override;

private:
    friend class ColliderScene;
    friend class ColliderContactSet;

    struct Placement {
        eng::Vec2 center;
        eng::Vec2 size;
        float angle = 0.0f;  // degrees
    };
    Placement Place() const;
    const OBB& RecomputeOBBRect();
    // OnCollider for the scene, which already knows whether the two were in
    // contact; the position of `other` in the contact set when it was added, else -1.
    std::int32_t ReportCollider(QuadTreeColliderBox& other, bool inContact);

    ColliderLayerEnum colliderLayerEnum = ColliderLayerEnum::None;  // authored
    eng::Rect aabbRect_;
    std::optional<OBB> obbRect_;
    bool obbDirty_ = true;
    bool isAddToColliderScene_ = false;
    ColliderContactSet inColliderBodies_{*this};
    // The collision scene's bookkeeping: the position in its registered list
    // and in its waiting additions, -1 when absent.
    std::int32_t sceneIndex_ = -1;
    std::int32_t pendingIndex_ = -1;
    // Equal to the scene's current search mark while the searching box holds this one.
    std::uint32_t contactStamp_ = 0;
};

}  // namespace wg
