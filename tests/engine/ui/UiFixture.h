#pragma once
// A canvas on the default 720 x 1280 screen (scale 1, so canvas units are
// screen pixels) and helpers to build elements under it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/runtime/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/TestSupport.h"

namespace uitest {

class FixedScreen : public eng::Device {
public:
    explicit FixedScreen(eng::Vec2 size) : size_(size) {}
    eng::Vec2 ScreenSize() const override { return size_; }

private:
    eng::Vec2 size_;
};

class UiTest : public test::RuntimeTest {
protected:
    UiTest() {
        canvasNode = &scene().CreateObject("Canvas");
        canvas = &canvasNode->AddComponent<eng::ui::Canvas>();
    }

    // A fixed-size element whose bottom-left corner sits at `at` in its parent.
    static eng::ui::RectTransform& Box(eng::GameObject& parent, std::string name, eng::Rect at) {
        eng::ui::RectTransform& r = eng::ui::CreateElement(parent, std::move(name));
        r.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        r.SetPivot({0.0f, 0.0f});
        r.SetAnchoredPosition({at.x, at.y});
        r.SetSizeDelta({at.width, at.height});
        return r;
    }
    eng::ui::RectTransform& Box(std::string name, eng::Rect at) { return Box(*canvasNode, std::move(name), at); }

    void Layout() { canvas->RebuildIfDirty(); }
    void SetScreen(eng::Vec2 size) { runtime().SetDevice(std::make_unique<FixedScreen>(size)); }

    eng::GameObject* canvasNode = nullptr;
    eng::ui::Canvas* canvas = nullptr;
};

}  // namespace uitest

// Readable rectangle comparisons in failures.
namespace eng {
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{x " << r.x << ", y " << r.y << ", w " << r.width << ", h " << r.height << "}";
}
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace eng
