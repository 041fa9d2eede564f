/*
 * Fits a reference resolution to the screen and lays out the elements below it. Setters only mark
 * the canvas dirty; a late hook, added on enable and removed on disable, calls RebuildIfDirty,
 * which recomputes the scale and then runs the layout pass. Scale and size therefore stay those of
 * the last pass until the next one.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng::ui {
namespace {

// Called only inside an assert, hence the attribute for builds that drop it. The search starts at
// the parent, so the node's own canvas does not count.
[[maybe_unused]] bool HasCanvasAbove(const GameObject& node) {
    for (const GameObject* p = node.parent(); p != nullptr; p = p->parent()) {
        if (p->GetComponent<Canvas>() != nullptr) return true;
    }
    return false;
}

}  // namespace

void Canvas::Awake() {
    // rectTransform() relies on this component being there.
    if (gameObject().GetComponent<RectTransform>() == nullptr) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    assert(!HasCanvasAbove(gameObject()) &&
           "canvases do not nest: make the inner canvas a root node with its own sortingOrder");
    Runtime::Get().ui().AddCanvas(*this);
    dirty_ = true;
    // The hook holds a handle rather than `this` and does nothing when the handle gives null.
    const Handle<Canvas> self(this);
    lateHookId_ = Runtime::Get().AddLateHook([self] {
        if (Canvas* c = self.Get()) c->RebuildIfDirty();
    });
}

void Canvas::OnDisable() {
    Runtime::Get().ui().RemoveCanvas(*this);
    Runtime::Get().RemoveHook(lateHookId_);
    lateHookId_ = 0;
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
    assert(resolution.x > 0.0f && resolution.y > 0.0f && "a reference resolution needs a positive width and height");
    referenceResolution_ = resolution;
    dirty_ = true;
}

void Canvas::SetMatchWidthOrHeight(float match) {
    matchWidthOrHeight_ = Clamp(match, 0.0f, 1.0f);
    dirty_ = true;
}

void Canvas::SetScreenMatchMode(ScreenMatchMode mode) {
    screenMatchMode_ = mode;
    dirty_ = true;
}

RectTransform& Canvas::rectTransform() const {
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    assert(rect != nullptr && "a canvas node keeps its RectTransform: do not remove it");
    return *rect;
}

void Canvas::UpdateScale(Vec2 screenSize) {
    // Stored before the validity check, so an invalid screen that stays the same is not warned
    // about every frame while the canvas is clean.
    screenSize_ = screenSize;
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || referenceResolution_.x <= 0.0f ||
        referenceResolution_.y <= 0.0f) {
        Log::Warning("画布尺寸无效 {}x{}", screenSize.x, screenSize.y);
        // A scale of 1 avoids the logarithm of zero or a negative ratio and keeps the division
        // below defined.
        scaleFactor_ = 1.0f;
    } else {
        // With a reference of 720 x 1280 and a screen of 1440 x 1280 the logarithms are 1 and 0.
        // Expand takes the smaller, so the scale is 1 and the canvas 1440 x 1280; a match of 0.5
        // gives 2^0.5, about 1.41.
        const float byWidth = std::log2(screenSize.x / referenceResolution_.x);
        const float byHeight = std::log2(screenSize.y / referenceResolution_.y);
        scaleFactor_ = screenMatchMode_ == ScreenMatchMode::Expand
                           ? std::exp2(std::min(byWidth, byHeight))
                           : std::exp2(Lerp(byWidth, byHeight, matchWidthOrHeight_));
    }
    size_ = screenSize / scaleFactor_;
}

void Canvas::RebuildIfDirty() {
    const Vec2 screen = Runtime::Get().device().ScreenSize();
    // The comparison with the last screen size catches a resize that nothing marked.
    if (!dirty_ && screen == screenSize_) return;
    UpdateScale(screen);
    Rebuild();
}

void Canvas::Rebuild() {
    RectTransform& rect = rectTransform();
    // The canvas covers the screen from its bottom-left corner.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetAnchoredPosition({});
    // size_ must be current here, so UpdateScale has to run before Rebuild.
    rect.SetSizeDelta(size_);
    LayoutRebuilder::RebuildSubtree(rect);
    // Cleared last: the pass's own writes mark the canvas again.
    dirty_ = false;
}

}  // namespace eng::ui
