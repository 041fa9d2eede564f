#include "app_window/WindowedRun.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "app_window/ClipboardShare.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"
#include "platform/share/PlatformShareManager.h"
#include "sdl/SdlAssetFiles.h"
#include "sdl/SdlEvents.h"
#include "sdl/SdlMixerAudioOutput.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SdlWindow.h"

namespace wg::app {
namespace {

void PrintNoDisplay(const std::string& reason) {
    fmt::print(stderr,
               "wasteland: no display ({}); run headless with `wasteland --headless --frames 600`, or offscreen with "
               "`SDL_VIDEODRIVER=offscreen wasteland --screenshot shot.png --after-frames 30`\n",
               reason);
}

std::string PrefPath() {
    char* path = SDL_GetPrefPath("", kApplicationName);
    if (path == nullptr) return {};
    std::string out(path);
    SDL_free(path);
    return out;
}

// Seconds since the previous call, from SDL's performance counter.
class FrameClock {
public:
    float Tick() {
        const Uint64 now = SDL_GetPerformanceCounter();
        const float dt = static_cast<float>(now - last_) / static_cast<float>(SDL_GetPerformanceFrequency());
        last_ = now;
        return dt;
    }

private:
    Uint64 last_ = SDL_GetPerformanceCounter();
};

}  // namespace

int RunWindowed(AppOptions options) {
    std::string error;
    // Made first so that it goes last: textures and the audio device close before SDL does.
    const auto window = eng::sdl::SdlWindow::Open("荒原守卫", options.windowWidth, options.windowHeight, error);
    if (!window) {
        PrintNoDisplay(error);
        return 1;
    }
    if (options.dataDir.empty()) options.dataDir = PrefPath();
    GameSession session(options, eng::sdl::WindowedAssetFiles(AssetRoot(options)));
    eng::Runtime& runtime = session.runtime();
    if (auto audio = eng::sdl::SdlMixerAudioOutput::Open()) runtime.SetAudioOutput(std::move(audio));
    eng::sdl::SdlRenderer renderer(*window, runtime.render().sprites(), WG_GAME_FONT_FILE);
    // Layout measures with the font the texts are drawn in; without a font
    // (logged) texts keep the fixed advance and are not drawn.
    runtime.ui().SetTextMetrics(renderer.textMetrics());
    eng::sdl::SdlEvents events(runtime, *window, &renderer);
    runtime.render().Install(&renderer);
    const int pump = runtime.AddInputHook([&events] { events.Pump(); });

    session.ShowStartScene();
    // The share manager comes with the managers, when the player taps start.
    bool shareInstalled = false;
    // Screenshots step at the fixed rate so that the same frames give the same picture.
    const bool screenshot = !options.screenshotPath.empty();
    FrameClock clock;
    for (int frame = 2; !events.quitRequested(); ++frame) {
        if (screenshot && frame == std::max(options.afterFrames, 2)) renderer.RequestScreenshot(options.screenshotPath);
        for (const ScriptedClick& click : options.clicks) {
            if (click.frame == frame && !eng::ui::UiAutomation().Click(click.element))
                eng::Log::Error("点击失败，界面元素不存在或不可点击: {}", click.element);
        }
        if (screenshot) {
            runtime.RunFrame();
        } else {
            runtime.RunFrame(clock.Tick());
        }
        if (!shareInstalled && PlatformShareManager::IsInstance()) {
            PlatformShareManager::Instance()->SetNativeShare(std::make_unique<ClipboardShare>());
            shareInstalled = true;
        }
        if (renderer.screenshotResult()) break;
    }
    if (events.quitRequested()) runtime.NotifyApplicationPause(true);  // quitting saves as going away does
    runtime.RemoveHook(pump);
    runtime.render().Uninstall(&renderer);
    runtime.ui().SetTextMetrics(nullptr);  // they point into the renderer's inline images
    if (const auto written = renderer.screenshotResult()) {
        if (*written) fmt::print("screenshot written: {}\n", options.screenshotPath);
        return *written ? 0 : 1;
    }
    return 0;
}

}  // namespace wg::app
