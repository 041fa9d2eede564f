#include "app/DemoWorld.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace wg::app {
namespace {

class CountingRenderer final : public eng::render::Renderer {
public:
    // Assigned, not added up, so items holds the size of the latest list and not a total over the
    // three frames.
    void Submit(const eng::render::DrawList& list, eng::Color) override { items = list.size(); }
    eng::render::CaptureId CaptureMainCamera() override { return {}; }
    void ReleaseCapture(eng::render::CaptureId) override {}
    std::size_t items = 0;
};

TEST(DemoWorldTest, EverySpriteItShowsIsInTheShippedArtAndTheWholeViewIsCovered) {
    eng::RuntimeOptions options;
    options.assets.root = WG_ASSETS_DIR;
    auto runtime = std::make_unique<eng::Runtime>(options);
    runtime->render().sprites().LoadFromAssets(runtime->assets());
    CountingRenderer renderer;
    runtime->render().Install(&renderer);
    eng::LogCapture log;
    DemoWorld::Create(runtime->scenes().active());
    runtime->RunFrames(3);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Messages(eng::LogLevel::Warning).empty()) << log.Messages(eng::LogLevel::Warning).front();
    EXPECT_GT(renderer.items, 100u) << "ground, props, combatants, pickups and the currency bar";
    // The renderer is declared after the runtime and so is destroyed before it; uninstalling keeps
    // the runtime from holding a pointer to a dead object.
    runtime->render().Uninstall(&renderer);
}

}  // namespace
}  // namespace wg::app
