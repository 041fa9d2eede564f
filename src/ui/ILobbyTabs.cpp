/*
 * Forwards a page switch to the installed switcher; with none installed, endCb is dropped without
 * being called.
 */
#include "ui/ILobbyTabs.h"

#include "engine/core/Log.h"

namespace wg {
namespace LobbyTabs {

void MoveTo(LobbyTabEnum tab, std::function<void()> endCb) {
    ILobbyTabs* tabs = ILobbyTabs::Current();
    if (tabs == nullptr) {
        eng::Log::Warning("大厅不存在，无法切换页签: {}", static_cast<int>(tab));
        return;
    }
    tabs->MoveTo(tab, std::move(endCb));
}

}  // namespace LobbyTabs
}  // namespace wg
