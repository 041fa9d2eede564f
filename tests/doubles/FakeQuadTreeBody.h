/*
 * Gives a test a collider whose rectangle it sets by hand; the axis-aligned queries return that
 * rectangle as it is, and the reset and contact callbacks do nothing.
 */
#pragma once
// A collision body with a fixed rectangle and layer, for broad-phase tests.
#include <optional>

#include "collision/IQuadTreeBody.h"
#include "collision/OBB.h"

namespace wg::test {

class FakeQuadTreeBody final : public IQuadTreeBody {
public:
    explicit FakeQuadTreeBody(const eng::Rect& rect, int layer = 0) : rect_(rect), layer_(layer) {}

    void SetRect(const eng::Rect& rect) { rect_ = rect; }

    const eng::Rect& AABBRect() const override { return rect_; }
    const eng::Rect& UpdateAABBRect() override { return rect_; }
    const OBB* OBBRect() const override { return obb_ ? &*obb_ : nullptr; }
    // Stays true because SetRect leaves obb_ as it was; UpdateOBBRect rebuilds it from the current
    // rectangle. Until that is first called, OBBRect returns null.
    bool IsOBBDirty() const override { return true; }
    const OBB& UpdateOBBRect() override {
        obb_.emplace(rect_.center(), rect_.width, rect_.height, 0.0f);
        return *obb_;
    }
    bool UseOBBCollider() const override { return false; }
    int ColliderLayerInt() const override { return layer_; }
    void OnPerTickReset() override {}
    void OnCollider(IQuadTreeBody&) override {}
    void OnExitCollider() override {}
    void OnExitCollider(IQuadTreeBody&) override {}

private:
    eng::Rect rect_;
    int layer_;
    std::optional<OBB> obb_;
};

}  // namespace wg::test
