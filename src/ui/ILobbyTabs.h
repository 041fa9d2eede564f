#pragma once
// Switching the lobby's page from screens that only exist over the lobby (the
// task notification, the hero screens). The lobby installs the one switcher
// while it exists; without it (another scene) a switch is logged and dropped.
#include <functional>

#include "framework/Installable.h"
#include "ui/LobbyTabEnum.h"

namespace wg {

class ILobbyTabs : public Installable<ILobbyTabs> {
public:
    virtual ~ILobbyTabs() = default;
    // Slides to `tab`; `endCb` (may be empty) runs when the slide has ended, at
    // once when `tab` is already shown.
    virtual void MoveTo(LobbyTabEnum tab, std::function<void()> endCb) = 0;
};

namespace LobbyTabs {

void MoveTo(LobbyTabEnum tab, std::function<void()> endCb = {});

}  // namespace LobbyTabs
}  // namespace wg
