/*
 * Registers the lobby's component types under the names by which templates refer to them. The
 * strings are therefore a contract with the templates: changing one here means changing it there
 * too. LobbyTabItem has no entry because LobbyTabManager adds it to its pages in code.
 */
#include "ui/lobby/LobbyComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/lobby/CurrencyItem.h"
#include "ui/lobby/LobbyBottomButton.h"
#include "ui/lobby/LobbyTabManager.h"
#include "ui/lobby/TabButton.h"
#include "ui/lobby/UIConsent.h"
#include "ui/lobby/UIExchangeCode.h"
#include "ui/lobby/UIMapSelect.h"
#include "ui/lobby/UIMapTip.h"
#include "ui/lobby/UIRoom.h"
#include "ui/lobby/UISet.h"

namespace wg {

void RegisterLobbyComponents(eng::ComponentRegistry& registry) {
    // The name comes from the class's own constant, so this entry follows any change to kTypeName.
    registry.Register<LobbyTabManager>(std::string(LobbyTabManager::kTypeName));
    registry.Register<LobbyTabDrag>("LobbyTabDrag");
    registry.Register<LobbyBottomButton>("LobbyBottomButton");
    registry.Register<LobbyBottomButtonItem>("LobbyBottomButtonItem");
    registry.Register<CurrencyItem>("CurrencyItem");
    registry.Register<UIRoom>("UIRoom");
    registry.Register<UIMapSelect>("UIMapSelect");
    registry.Register<MapSelectItem>("MapSelectItem");
    registry.Register<UIMapTip>("UIMapTip");
    registry.Register<UISet>("UISet");
    registry.Register<UIConsent>("UIConsent");
    registry.Register<UIExchangeCode>("UIExchangeCode");
    registry.Register<TabButton>("TabButton");
}

}  // namespace wg
