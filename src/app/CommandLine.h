#pragma once
// The executable's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/SceneNames.h"

namespace wg::app {

// The developers' scene: every widget kind and message panel on one screen.
inline constexpr std::string_view kGalleryScene = "Gallery";
// The scenes a process can start in: the game's launch scene and the gallery.
// The game's other scenes need the managers the launch scene creates.
const std::vector<std::string_view>& StartScenes();

// A tap on a named screen element before a frame of a windowed run, as a
// player's would be (screenshots of the screens behind the launch screen).
struct ScriptedClick {
    std::string element;  // a path or name, as UiAutomation finds it
    int frame = 0;
    bool operator==(const ScriptedClick&) const = default;
};

// The window resized before a frame of a windowed run, as a player's drag of
// its edge would (screenshots of a screen fitted again).
struct ScriptedResize {
    int width = 0;  // window points
    int height = 0;
    int frame = 0;
    bool operator==(const ScriptedResize&) const = default;
};

// A skill the hero gains at a level when a run starts, for looking at a
// weapon at its top level without playing up to it.
struct ScriptedSkill {
    std::string id;
    int lv = 1;
    bool operator==(const ScriptedSkill&) const = default;
};

// A screenshot taken the first time a screen element (a panel, or a part of
// one such as "SafeArea/Top/BossHp") has been visible for `frames` frames in
// a row, so that its opening animation is over: pictures that do not drift
// when content changes how long a run takes to get there.
struct ScreenshotCue {
    std::string element;  // a path or name, as UiAutomation finds it
    int frames = kDefaultFrames;
    bool operator==(const ScreenshotCue&) const = default;

    // A panel's opening animation takes 0.2 s.
    static constexpr int kDefaultFrames = 20;
    // At 60 frames a second, ten minutes: longer than a run from the launch screen to its result.
    static constexpr int kMaxWaitFrames = 36000;
};

struct AppOptions {
    bool headless = false;
    int frames = 0;                       // headless: frames to run (required, > 0)
    std::optional<std::uint64_t> seed;    // unset: a seed from the clock
    float fixedDeltaTime = 1.0f / 60.0f;  // headless seconds per frame
    std::string dataDir;                  // empty: the platform's per-user data directory
    std::string assetsDir;                // empty: the assets next to the build
    bool validateContent = false;
    int windowWidth = 540;  // window size in window points (portrait)
    int windowHeight = 960;
    // Windowed: the pixels a notch (top) and a gesture bar (bottom) would take, to see the safe area.
    int safeInsetTop = 0;
    int safeInsetBottom = 0;
    std::string screenshotPath;                   // windowed: PNG of the window after `afterFrames` frames, then exit
    int afterFrames = 0;                          // with screenshotWhen: the last frame to wait for it
    std::optional<ScreenshotCue> screenshotWhen;  // windowed: the picture when this element is shown instead
    std::vector<ScriptedClick> clicks;            // windowed
    std::vector<ScriptedClick> panelOpens;        // windowed: panels opened with sample data before a frame
    std::vector<ScriptedResize> resizes;          // windowed
    int simulateBackgroundAt = 0;  // headless: the frame after which the game goes to the background (0: never)
    std::string startScene = std::string(kLaunchScene);  // one of StartScenes()
    std::string program = "wasteland";  // how the process was started, for the commands its hints print
    // Headless battle: straight from the lobby into this level's run.
    std::string battleLevelId;                  // empty: no battle
    std::string battleHeroId;                   // empty: the hero the lobby would use
    int battleSeconds = kDefaultBattleSeconds;  // headless: battle seconds to play
    std::string inputFile;                      // replays this input record (window or headless)
    std::string recordFile;                     // writes the run's input record (window or headless)
    std::vector<ScriptedSkill> skills;          // the hero gains these when a run starts (window or headless)
    // Plays one run as a simple player would (window or headless, from the
    // launch screen or with --battle) and back to the lobby; headless without
    // --frames it stops there.
    bool autoplay = false;
    // A look at the weapons: past the start panels, a still hero that never
    // dies or levels up, ringed by monsters of this kind (with --battle).
    std::string showcaseMonsterId;

    static constexpr int kDefaultBattleSeconds = 60;
    // Below this the smallest texts become unreadable (the window keeps to it when resized too).
    static constexpr int kMinWindowWidth = 360;
    static constexpr int kMinWindowHeight = 640;
};

enum class ParseStatus { Ok, Help, Error };

struct ParseResult {
    ParseStatus status = ParseStatus::Ok;
    std::string error;  // for Error: what was wrong, in one line
};

ParseResult ParseCommandLine(const std::vector<std::string>& args, AppOptions& out);
std::string Usage();

}  // namespace wg::app
