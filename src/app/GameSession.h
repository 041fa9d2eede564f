#pragma once
// Everything a process of the game owns, built from the command line: the
// engine runtime, the device settings, the save directory and the analytics
// client, with the game's component types registered. One per process, made
// after main() started libcurl.
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/ScriptedSkills.h"
#include "engine/io/Settings.h"
#include "engine/runtime/Runtime.h"
#include "platform/analytics/AnalyticsClient.h"

namespace wg::app {

// Names the per-user data directory (headless and windowed agree on it).
inline constexpr const char* kApplicationName = "WastelandGuard";

// The data directory the command line names, else the user's.
std::string DataDirectory(const AppOptions& options);
// The asset directory the command line names, else the source tree's.
std::string AssetRoot(const AppOptions& options);
// Empty when `files` hold the start scene; else what is wrong, naming the
// root: a run without the game's assets would show a black screen.
std::string AssetRootProblem(const AppOptions& options, const eng::IAssetFiles& files);
// The same for the asset directory the command line names (headless runs and the content check).
std::string AssetDirectoryProblem(const AppOptions& options);
// The engine settings the command line chooses (step, seed, asset root).
eng::RuntimeOptions RuntimeOptionsFor(const AppOptions& options, std::uint64_t seed);

class GameSession {
public:
    // `assetFiles` reads the assets in place of the asset root's directory
    // (a phone's package); none: the directory.
    explicit GameSession(const AppOptions& options, std::shared_ptr<const eng::IAssetFiles> assetFiles = nullptr);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    eng::Runtime& runtime() { return *runtime_; }
    std::uint64_t seed() const { return seed_; }

    // Shows the start scene and runs kStartFrames frames. In the launch scene
    // it taps the start button: the persistent root with every manager and the
    // analytics start-up has run its first frame on return, and the lobby
    // entry, which loads the config records, has begun. The gallery is shown
    // without them.
    // False (logged) when the launch screen has no start button to tap.
    static constexpr int kStartFrames = 3;
    bool Start();
    // Only the first of those frames: the panel manager and the ad facade over
    // the desktop's simulated ad network are made and the start scene is
    // shown; the launch screen then waits for the player's tap.
    void ShowStartScene();
    const std::string& startScene() const { return startScene_; }

private:
    void RegisterGameScenes();

    std::uint64_t seed_;
    std::string startScene_;
    std::unique_ptr<eng::Settings> settings_;
    std::unique_ptr<AnalyticsClient> analytics_;  // before any manager reports
    std::unique_ptr<eng::Runtime> runtime_;
    std::unique_ptr<ScriptedSkills> scriptedSkills_;  // none without --skills
};

}  // namespace wg::app
