#pragma once
// Lobby screen channels. Each channel is created on first use and lives for the
// whole process.
#include <string>

#include "framework/CustomEvent.h"
#include "types/CurrencyType.h"

namespace wg {

class LobbyEvent {
public:
    LobbyEvent() = delete;

    // Hero id.
    static CustomEvent<std::string>& OnSelectRole();
    // Hero id.
    static CustomEvent<std::string>& OnSelectRoleScroll();
    // Hero id.
    static CustomEvent<std::string>& OnHeroRandomWakeUpAttribute();
    static CustomEvent<>& OnUpdateProbabilityUpCount();
    static CustomEvent<>& OnUpdateRandomCount();
    // Hero id.
    static CustomEvent<std::string>& OnHeroStateChange();
    static CustomEvent<CurrencyType>& OnCurrencyUpdate();
    // Prop id.
    static CustomEvent<std::string>& OnPropUpgrade();
    static CustomEvent<>& OnPropAllUpgrade();
    static CustomEvent<>& OnRoleSelectPanelClose();
    static CustomEvent<>& OnRefreshActList();
};

}  // namespace wg
