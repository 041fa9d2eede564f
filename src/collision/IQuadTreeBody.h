#pragma once
// What the quad tree and the collision scene need from a collidable body. The
// tree never owns a body; whoever registers it keeps it alive while inserted.
#include "engine/core/Math.h"

namespace wg {

class OBB;

class IQuadTreeBody {
public:
    virtual ~IQuadTreeBody() = default;

    // The rectangle as last computed; the tree reads it once, at insertion.
    virtual const eng::Rect& AABBRect() const = 0;
    // Recomputes the rectangle from the body's current placement.
    virtual const eng::Rect& UpdateAABBRect() = 0;
    // Null until the first UpdateOBBRect().
    virtual const OBB* OBBRect() const = 0;
    virtual bool IsOBBDirty() const = 0;
    // Recomputes the oriented box only if it is dirty.
    virtual const OBB& UpdateOBBRect() = 0;
    virtual bool UseOBBCollider() const = 0;
    // A ColliderLayerEnum value.
    virtual int ColliderLayerInt() const = 0;
    // Once per frame, before the body is inserted.
    virtual void OnPerTickReset() = 0;
    // The narrow phase found this body overlapping `other` in this frame.
    virtual void OnCollider(IQuadTreeBody& other) = 0;
    // This body overlapped nothing in this frame after overlapping something before.
    virtual void OnExitCollider() = 0;
    // `other` is no longer in contact with this body.
    virtual void OnExitCollider(IQuadTreeBody& other) = 0;

protected:
    IQuadTreeBody() = default;
    IQuadTreeBody(const IQuadTreeBody&) = default;
    IQuadTreeBody& operator=(const IQuadTreeBody&) = default;
};

}  // namespace wg
