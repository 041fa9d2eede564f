// One frame's draw list of a panel-heavy screen: 300 widgets (panels,
// sliced frames, filled bars, radial dials and labels) under one canvas, built
// through the runtime's UI layer as the window does each frame. Compare with
// BM_BuildDrawList (10,000 world sprites).
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "engine/assets/AssetLoader.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kRows = 60;  // five widgets a row

// With both anchors and the pivot at zero, position and size delta work as a plain rectangle
// measured from the parent's corner, so `at` can be written without knowing the parent's size.
eng::ui::RectTransform& Element(eng::GameObject& parent, const std::string& name, eng::Rect at) {
    eng::ui::RectTransform& r = eng::ui::CreateElement(parent, name);
    r.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    r.SetPivot({0.0f, 0.0f});
    r.SetAnchoredPosition({at.x, at.y});
    r.SetSizeDelta({at.width, at.height});
    return r;
}

// Returns the new image so that the caller can go on to set fill values, which matter only for the
// Filled type.
eng::ui::Image& ImageOn(eng::ui::RectTransform& r, const char* sprite, eng::ui::ImageType type) {
    auto& image = r.gameObject().AddComponent<eng::ui::Image>();
    image.SetSprite(sprite);
    image.SetImageType(type);
    return image;
}

void BM_BuildUiDrawList(benchmark::State& state) {
    eng::RuntimeOptions options;
    // The root must be set before the runtime is constructed, because the options are handed over
    // in its constructor.
    options.assets.root = WG_ASSETS_DIR;
    eng::Runtime runtime(options);
    runtime.render().sprites().LoadFromAssets(runtime.assets());
    eng::GameObject& canvas = runtime.scenes().active().CreateObject("Canvas");
    canvas.AddComponent<eng::ui::Canvas>();
    for (int row = 0; row < kRows; ++row) {
        // Positions repeat after twelve rows: row 13 gives 13 % 12 = 1 and y = 100, the same place
        // as row 1. Sixty rows therefore lie five deep, with y between 0 and 1100, inside the
        // height of 1280 passed to Build.
        const float y = static_cast<float>(row % 12) * 100.0f;
        auto& panel = Element(canvas, "Row", {20.0f, y, 680.0f, 96.0f});
        ImageOn(panel, "ui_panel_frame", eng::ui::ImageType::Sliced);
        auto& icon = Element(panel.gameObject(), "Icon", {16.0f, 16.0f, 64.0f, 64.0f});
        ImageOn(icon, "icon_coin", eng::ui::ImageType::Simple);
        auto& bar = Element(panel.gameObject(), "Bar", {100.0f, 16.0f, 300.0f, 20.0f});
        ImageOn(bar, "", eng::ui::ImageType::Filled).SetFillAmount(0.6f);
        auto& dial = Element(panel.gameObject(), "Dial", {600.0f, 16.0f, 64.0f, 64.0f});
        auto& radial = ImageOn(dial, "ui_close", eng::ui::ImageType::Filled);
        // The dial names its fill method explicitly, while the bar above keeps the default of
        // Image.
        radial.SetFillMethod(eng::ui::FillMethod::Radial360);
        radial.SetFillAmount(0.7f);
        auto& label = Element(panel.gameObject(), "Label", {100.0f, 44.0f, 480.0f, 40.0f});
        label.gameObject().AddComponent<eng::ui::Text>().SetText("金币x500 获得奖励");
    }
    // One list serves every build, so storage it has grown can be used again by later frames.
    eng::render::DrawList list;
    runtime.render().Build(list, {720.0f, 1280.0f});  // the first frame lays out and sizes the buffers
    // Read after the warm-up build, so that the first frame's allocations stay out of
    // allocsPerFrame. A difference of 500 over 250 iterations would be reported as 2.
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        runtime.render().Build(list, {720.0f, 1280.0f});
        benchmark::DoNotOptimize(list.items().data());
    }
    state.counters["items"] = static_cast<double>(list.size());
    state.counters["allocsPerFrame"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                                                          static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BuildUiDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
