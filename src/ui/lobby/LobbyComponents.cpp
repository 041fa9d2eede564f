#include "ui/lobby/LobbyComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/lobby/CurrencyItem.h"
#include "ui/lobby/LobbyBottomButton.h"
#include "ui/lobby/LobbyTabManager.h"

namespace wg {

void RegisterLobbyComponents(eng::ComponentRegistry& registry) {
    registry.Register<LobbyTabManager>(std::string(LobbyTabManager::kTypeName));
    registry.Register<LobbyTabDrag>("LobbyTabDrag");
    registry.Register<LobbyBottomButton>("LobbyBottomButton");
    registry.Register<LobbyBottomButtonItem>("LobbyBottomButtonItem");
    registry.Register<CurrencyItem>("CurrencyItem");
}

}  // namespace wg
