#pragma once
// The root of a screen: its RectTransform covers the whole screen in canvas
// units. The canvas scales the reference resolution (720 x 1280 portrait) to
// the screen. `Expand` (the default) keeps the whole reference on screen and
// extends the canvas along the side the screen has to spare: a taller phone
// gets a taller canvas of the reference width (which the safe-area adapters
// then use), a wider screen a wider canvas of the reference height.
// `MatchWidthOrHeight` scales by `matchWidthOrHeight` instead: 0 matches the
// width, 1 the height, values between blend the two logarithmically. The
// screen size comes from the runtime's device.
//
// Canvas space: origin at the canvas's bottom-left corner, y up, canvas units.
// Screen space: pixels, origin at the screen's bottom-left corner, y up.
//
// The canvas lays its elements out in the late stage of a frame in which
// anything marked it dirty (or the screen size changed). Canvases draw and take
// input in `sortingOrder`, higher on top; at equal order the later enabled one
// is on top. Canvases do not nest.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiReflect.h"

namespace eng::ui {

class RectTransform;

enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1 };

class Canvas : public Component {
public:
    Vec2 referenceResolution() const { return referenceResolution_; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    int sortingOrder() const { return sortingOrder_; }
    void SetReferenceResolution(Vec2 resolution);
    void SetMatchWidthOrHeight(float match);
    void SetScreenMatchMode(ScreenMatchMode mode);
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Canvas units to screen pixels, and the canvas size in canvas units, as of
    // the last layout pass.
    float scaleFactor() const { return scaleFactor_; }
    Vec2 size() const { return size_; }
    Vec2 ScreenToCanvas(Vec2 screenPoint) const { return screenPoint / scaleFactor_; }
    Vec2 CanvasToScreen(Vec2 canvasPoint) const { return canvasPoint * scaleFactor_; }

    void MarkLayoutDirty() { dirty_ = true; }
    bool layoutDirty() const { return dirty_; }
    // Lays the canvas out now if anything changed since the last pass.
    void RebuildIfDirty();
    RectTransform& rectTransform() const;

    ENG_REFLECT_MEMBERS(Canvas, referenceResolution, screenMatchMode, matchWidthOrHeight, sortingOrder)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Rebuild();
    void UpdateScale(Vec2 screenSize);

    Vec2 referenceResolution_{720.0f, 1280.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::Expand;
    float matchWidthOrHeight_ = 0.0f;
    int sortingOrder_ = 0;

    float scaleFactor_ = 1.0f;
    Vec2 size_{720.0f, 1280.0f};
    Vec2 screenSize_{};
    bool dirty_ = true;
    int lateHookId_ = 0;
};

}  // namespace eng::ui
