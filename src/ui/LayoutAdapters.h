#pragma once
// Components that fit a screen element to the device when the element is
// created (UIBottomHeightFix optionally at its first frame, after the creation
// frame's layout), and again whenever the screen changes (a resized window),
// shown or not. Each works on the RectTransform of its node.
#include "engine/core/Math.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace eng::ui {
class RectTransform;
}

namespace wg {

// Covers the safe area along the screen's long side and the whole parent along the other.
class SafeAreaAdapter : public eng::Component {
protected:
    void Awake() override;

private:
    void Fit();
};

// Like SafeAreaAdapter, never longer than `maxAreaRatio` (width : height) allows.
class CustomMaxAreaAdapter : public eng::Component {
public:
    eng::Vec2 maxAreaRatio{9.0f, 18.0f};  // authored

    ENG_REFLECT(CustomMaxAreaAdapter, maxAreaRatio)

protected:
    void Awake() override;

private:
    void Fit();
};

// Keeps an element hanging from the top where it was authored below the
// screen's top, inside a parent already lowered by the notch.
class TopUIAdapter : public eng::Component {
protected:
    void Awake() override;

private:
    void Fit();

    float authoredY_ = 0.0f;  // canvas units
};

// Stretches the element from its position down to `bottomHeight` above its
// parent's bottom edge.
class UIBottomHeightFix : public eng::Component {
public:
    float bottomHeight = 0.0f;    // authored, canvas units
    bool refreshInAwake = false;  // authored: at creation rather than at the first frame

    ENG_REFLECT(UIBottomHeightFix, bottomHeight, refreshInAwake)

protected:
    void Awake() override;
    void Start() override;

private:
    void Refresh();
    // After the layout of a changed screen: the parent may have moved.
    void RefreshLaidOut();
};

}  // namespace wg
