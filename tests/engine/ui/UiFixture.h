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
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInputDispatcher.h"
#include "engine/ui/UiSystem.h"
#include "support/TestSupport.h"

namespace uitest {

// A screen of `size` pixels; `safe` leaves out a notch and a gesture bar
// (default: none). Resize is a resized window.
class FixedScreen : public eng::Device {
public:
    explicit FixedScreen(eng::Vec2 size) : size_(size), safe_{0.0f, 0.0f, size.x, size.y} {}
    FixedScreen(eng::Vec2 size, eng::Rect safe) : size_(size), safe_(safe) {}
    eng::Vec2 ScreenSize() const override { return size_; }
    eng::Rect SafeArea() const override { return safe_; }
    void Resize(eng::Vec2 size, eng::Rect safe) {
        size_ = size;
        safe_ = safe;
    }

private:
    eng::Vec2 size_;
    eng::Rect safe_;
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

    // A box with an image, so that pointers hit it.
    static eng::ui::RectTransform& Panel(eng::GameObject& parent, std::string name, eng::Rect at) {
        eng::ui::RectTransform& r = Box(parent, std::move(name), at);
        r.gameObject().AddComponent<eng::ui::Image>();
        return r;
    }
    eng::ui::RectTransform& Panel(std::string name, eng::Rect at) { return Panel(*canvasNode, std::move(name), at); }

    eng::ui::UIInputDispatcher& input() { return runtime().ui().input(); }
    eng::ui::UIInputDispatcher::Outcome Down(eng::Vec2 at, int id = 0) {
        return input().Dispatch({eng::ui::PointerPhase::Down, id, at});
    }
    void Drag(eng::Vec2 at, int id = 0) { input().Dispatch({eng::ui::PointerPhase::Drag, id, at}); }
    eng::ui::UIInputDispatcher::Outcome Up(eng::Vec2 at, int id = 0) {
        return input().Dispatch({eng::ui::PointerPhase::Up, id, at});
    }
    // The name of the element a pointer at `at` hits, or "" for none.
    std::string HitName(eng::Vec2 at) {
        const auto outcome = Down(at, 99);
        Up(at, 99);
        return outcome.hit.IsAlive() ? outcome.hit->name() : "";
    }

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
