#pragma once
// The config registry as the game-wide manager, and the one loading step that
// fills it from every asset labelled "Config". Loading runs once per process.
#include <functional>
#include <memory>
#include <string_view>

#include "config/ConfigRegistry.h"
#include "engine/assets/AssetLoader.h"
#include "engine/coro/Coroutine.h"
#include "framework/MonoSingleton.h"

namespace wg {

class ConfigManager : public MonoSingleton<ConfigManager>, public ConfigRegistry {
public:
    static constexpr std::string_view kTypeName = "ConfigManager";
    static constexpr std::string_view kConfigLabel = "Config";

    using Progress = std::function<void(float fraction)>;

    // Starts loading (a second call does nothing). From this frame on, each
    // frame reports the completed fraction until the last record has arrived,
    // then runs OnAllConfigLoaded.
    void LoadConfig(Progress progress);
    bool loadStarted() const { return load_ != nullptr; }

private:
    eng::Coroutine WatchLoad(Progress progress);

    std::shared_ptr<const eng::LabelLoad> load_;
};

}  // namespace wg
