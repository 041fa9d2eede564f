#pragma once
// The screens' shared state, one per runtime (`Runtime::ui()`): the enabled
// canvases, the pointer dispatcher that serves them all, the text metrics
// that texts measure with, and the screen they were last laid out for.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/text/GlyphMetrics.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/UIInputDispatcher.h"
#include "engine/ui/UiEvent.h"

namespace eng {
class GameObject;
}

namespace eng::ui {

class Canvas;

class UiSystem {
public:
    UIInputDispatcher& input() { return input_; }

    // A canvas is listed from its OnEnable to its OnDisable.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(const Canvas& canvas);
    // The enabled canvases bottom first (the drawing order) and top first (the
    // order in which input looks for a target): by sorting order, and at equal
    // order the one enabled later on top.
    std::vector<Canvas*> BackToFront() const;
    std::vector<Canvas*> FrontToBack() const;
    // BackToFront into `out` (emptied first), keeping its capacity: the per-frame draw.
    void BackToFront(std::vector<Canvas*>& out) const;

    // The installed metrics (the window backend's font), else the fixed advance.
    const IGlyphMetrics& textMetrics() const;
    // nullptr goes back to the fixed advance.
    void SetTextMetrics(std::shared_ptr<const IGlyphMetrics> metrics) {
        metrics_ = std::move(metrics);
        ++metricsVersion_;
    }
    // Changes with every SetTextMetrics: a size measured under another version is stale.
    std::uint64_t textMetricsVersion() const { return metricsVersion_; }
    // The one working space the texts measure in (the layout pass runs on the main thread).
    TextMeasurer& textMeasurer() { return measurer_; }

    // Told of every button click before the button acts (an input recorder);
    // nullptr removes it.
    using ClickObserver = std::function<void(const GameObject& button)>;
    void SetClickObserver(ClickObserver observer) { clickObserver_ = std::move(observer); }
    void NotifyClick(const GameObject& button) const {
        if (clickObserver_) clickObserver_(button);
    }

    // Raised in the frame the device's screen size or safe area changed (a
    // resized window), before that frame's taps and layout; not for the
    // screen the runtime started with. What fitted itself to the screen once
    // (the layout adapters) fits itself again.
    UiEvent<>& screenChanged() { return screenChanged_; }
    // Once a frame, by the runtime, with what the device reports.
    void CheckScreen(Vec2 screenSize, Rect safeArea);

private:
    struct Screen {
        Vec2 size;
        Rect safeArea;
    };

    UIInputDispatcher input_;
    UiEvent<> screenChanged_;
    std::optional<Screen> screen_;
    std::vector<Handle<Canvas>> canvases_;
    std::shared_ptr<const IGlyphMetrics> metrics_;
    std::uint64_t metricsVersion_ = 0;
    TextMeasurer measurer_;
    ClickObserver clickObserver_;
    FixedAdvanceGlyphMetrics fixedAdvance_;
};

}  // namespace eng::ui
