#include "app_window/WindowedRun.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/Autoplay.h"
#include "app/BattleLaunch.h"
#include "app/DataDirectoryClaim.h"
#include "app/GameSession.h"
#include "app/PanelPreview.h"
#include "app/ScreenshotCueWatch.h"
#include "app/WeaponShowcase.h"
#include "app_window/ClipboardShare.h"
#include "engine/assets/DirectoryAssetFiles.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/FramePacer.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"
#include "platform/share/PlatformShareManager.h"
#include "sdl/SdlAssetFiles.h"
#include "sdl/SdlDevice.h"
#include "sdl/SdlEvents.h"
#include "sdl/SdlMixerAudioOutput.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SdlWindow.h"

namespace wg::app {
namespace {

// The frame rate held when presenting does not wait for the display.
constexpr int kFrameRateCap = 60;

// Each command works as printed from any directory: no sound device is
// needed, and the saves go to a fresh directory, not the player's.
void PrintNoDisplay(const std::string& program, const std::string& reason) {
    fmt::print(
        stderr,
        "wasteland: no display ({}); run headless with `{} --headless --frames 600 --data-dir \"$(mktemp -d)\"`, "
        "or offscreen with `SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy {} --screenshot shot.png "
        "--after-frames 30 --data-dir \"$(mktemp -d)\"`\n",
        reason, program, program);
}

// Without a display SDL falls back to a driver that shows nothing, and the
// game would run forever unseen.
bool DisplayNamed() {
#ifdef __ANDROID__
    return true;
#else
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
#endif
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

// Taps the clicks due before `frame`; one that found nothing to tap is logged and noted in `failed`.
void RunScriptedClicks(const std::vector<ScriptedClick>& clicks, int frame, std::vector<ScriptedClick>& failed) {
    for (const ScriptedClick& click : clicks) {
        if (click.frame != frame || eng::ui::UiAutomation().Click(click.element)) continue;
        eng::Log::Error("点击失败，界面元素不存在或不可点击: {}", click.element);
        failed.push_back(click);
    }
}

// At --after-frames, or at the cue when one is given; a showcase's picture waits from there until its weapons'
// shots are on screen, for at most kShowcaseWaitFrames.
constexpr int kShowcaseWaitFrames = 600;
bool ScreenshotDue(const AppOptions& options, int frame, const std::optional<WeaponShowcase>& showcase,
                   std::optional<ScreenshotCueWatch>& cue) {
    if (cue) return cue->Due();
    const int at = std::max(options.afterFrames, 2);
    if (frame < at) return false;
    return !showcase || showcase->ShotsSettled() || frame >= at + kShowcaseWaitFrames;
}

void PrintCueMissed(const ScreenshotCueWatch& cue, const std::string& because) {
    fmt::print(stderr,
               "wasteland: --screenshot-when {}+{}: no screenshot: {} before {} had been shown for {} frames in a "
               "row (it was for at most {})\n",
               cue.cue().element, cue.cue().frames, because, cue.cue().element, cue.cue().frames, cue.longestShown());
}

// Why a run waiting for its cue is over without it, or empty while it may go on.
std::string CueMissedBecause(const AppOptions& options, int frame, const std::optional<Autoplay>& autoplay, bool quit) {
    if (quit) return "the window was closed";
    if (autoplay && autoplay->Finished()) return "autoplay was back in the lobby";
    const int last = options.afterFrames > 0 ? options.afterFrames : ScreenshotCue::kMaxWaitFrames;
    if (frame > last) return fmt::format("the run reached frame {}", last);
    return {};
}

}  // namespace

int RunWindowed(AppOptions options) {
    if (!DisplayNamed()) {
        PrintNoDisplay(options.program, "neither DISPLAY nor WAYLAND_DISPLAY nor SDL_VIDEODRIVER is set");
        return 2;
    }
    const std::shared_ptr<const eng::IAssetFiles> assetFiles = eng::sdl::WindowedAssetFiles(AssetRoot(options));
    const std::string assetProblem =
        assetFiles ? AssetRootProblem(options, *assetFiles) : AssetDirectoryProblem(options);
    if (!assetProblem.empty()) {
        fmt::print(stderr, "wasteland: {}\n", assetProblem);
        return 2;
    }
    std::string error;
    // Made first so that it goes last: textures and the audio device close before SDL does.
    const auto window = eng::sdl::SdlWindow::Open("荒原守卫", options.windowWidth, options.windowHeight, error);
    if (!window) {
        PrintNoDisplay(options.program, error);
        return 2;
    }
    SDL_SetWindowMinimumSize(window->window(), AppOptions::kMinWindowWidth, AppOptions::kMinWindowHeight);
    if (options.dataDir.empty()) options.dataDir = PrefPath();
    const DataDirectoryClaim claim = ClaimDataDirectory(options);
    if (!claim.lock) return claim.exitCode;
    GameSession session(options, assetFiles);
    eng::Runtime& runtime = session.runtime();
    runtime.SetDevice(std::make_unique<eng::sdl::SdlDevice>(
        *window,
        eng::sdl::SafeInsets{static_cast<float>(options.safeInsetTop), static_cast<float>(options.safeInsetBottom)}));
    if (auto audio = eng::sdl::SdlMixerAudioOutput::Open()) runtime.SetAudioOutput(std::move(audio));
    eng::sdl::SdlRenderer renderer(*window, runtime.render().sprites(), WG_GAME_FONT_FILE);
    // Layout measures with the font the texts are drawn in; without a font
    // (logged) texts keep the fixed advance and are not drawn.
    runtime.ui().SetTextMetrics(renderer.textMetrics());
    eng::sdl::SdlEvents events(runtime, *window, &renderer);
    runtime.render().Install(&renderer);
    // Screenshots step at the fixed rate so that the same frames give the same picture. Frames
    // before the picture are stepped but not drawn, so a run to a late panel takes seconds.
    const bool screenshot = !options.screenshotPath.empty();
    if (screenshot) runtime.render().SetDrawing(false);
    const int pump = runtime.AddInputHook([&events] { events.Pump(); });

    session.ShowStartScene();
    // The share manager comes with the managers, when the player taps start.
    bool shareInstalled = false;
    FrameClock clock;
    eng::FramePacer pacer(kFrameRateCap);
    std::vector<ScriptedClick> failedClicks;
    WindowBattle battle(options);
    std::optional<Autoplay> autoplay;
    if (options.autoplay) autoplay.emplace();
    std::optional<WeaponShowcase> showcase;
    if (!options.showcaseMonsterId.empty()) showcase.emplace(options.showcaseMonsterId, options.skills);
    std::optional<ScreenshotCueWatch> cue;
    if (options.screenshotWhen) cue.emplace(*options.screenshotWhen);
    bool screenshotRequested = false;
    std::string cueMissed;  // why the run ended without the cue's picture
    int lastFrame = 1;
    for (int frame = 2; !events.quitRequested(); ++frame) {
        if (screenshot && !screenshotRequested && ScreenshotDue(options, frame, showcase, cue)) {
            renderer.RequestScreenshot(options.screenshotPath);
            runtime.render().SetDrawing(true);
            screenshotRequested = true;
        }
        if (cue && !screenshotRequested) {
            cueMissed = CueMissedBecause(options, frame, autoplay, false);
            if (!cueMissed.empty()) break;
        }
        RunScriptedClicks(options.clicks, frame, failedClicks);
        for (const ScriptedClick& open : options.panelOpens)
            if (open.frame == frame) OpenPanelForPreview(open.element);
        for (const ScriptedResize& resize : options.resizes)
            if (resize.frame == frame) SDL_SetWindowSize(window->window(), resize.width, resize.height);
        if (autoplay) autoplay->Step();
        if (showcase && !showcase->Step(error)) {
            fmt::print(stderr, "wasteland: {}\n", error);
            return 2;
        }
        if (screenshot) {
            runtime.RunFrame();
        } else {
            runtime.RunFrame(clock.Tick());
        }
        lastFrame = frame;
        if (!shareInstalled && PlatformShareManager::IsInstance()) {
            PlatformShareManager::Instance()->SetNativeShare(std::make_unique<ClipboardShare>());
            shareInstalled = true;
        }
        if (renderer.screenshotResult()) break;
        if (!battle.Step(error)) {
            fmt::print(stderr, "wasteland: {}\n", error);
            return 2;
        }
        if (!window->vsync() && !screenshot)
            std::this_thread::sleep_for(pacer.WaitAfterFrame(eng::FramePacer::Clock::now()));
    }
    if (events.quitRequested()) runtime.NotifyApplicationPause(true);  // quitting saves as going away does
    if (cue && !screenshotRequested) {
        if (cueMissed.empty()) cueMissed = CueMissedBecause(options, lastFrame, autoplay, true);
        PrintCueMissed(*cue, cueMissed);
    }
    runtime.RemoveHook(pump);
    runtime.render().Uninstall(&renderer);
    runtime.ui().SetTextMetrics(nullptr);  // they point into the renderer's inline images
    // A scripted tap that found nothing, or whose frame never came, did not happen.
    for (const ScriptedClick& click : options.clicks)
        if (click.frame > lastFrame) failedClicks.push_back(click);
    for (const ScriptedClick& click : failedClicks)
        fmt::print(stderr, "wasteland: --click {}@{}: no such element to tap at that frame\n", click.element,
                   click.frame);
    if (const auto written = renderer.screenshotResult()) {
        if (*written) fmt::print("screenshot written: {} (frame {})\n", options.screenshotPath, lastFrame);
        if (!*written) return 1;
    }
    if (cue && !screenshotRequested) return 1;
    return failedClicks.empty() ? 0 : 1;
}

}  // namespace wg::app
