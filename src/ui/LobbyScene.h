#pragma once
// The lobby scene's root object: starts the lobby music once the configs are
// loaded and stops the sound effects when the lobby goes away. Its UI step
// completes when the tab manager beside it has opened the first page.
#include <string_view>

#include "framework/MonoSingleton.h"

namespace wg {

class LoadProgress;

class LobbyScene : public MonoSingleton<LobbyScene> {
public:
    static constexpr std::string_view kTypeName = "LobbyScene";

    // The loading step "UI加载中": completed when the lobby's first screen is ready.
    void InitLoad(LoadProgress& entry);

protected:
    void Start() override;
    void OnDestroyIns() override;
};

}  // namespace wg
