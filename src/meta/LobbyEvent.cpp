/*
 * Gives each lobby channel a single shared instance, held in a function-local static. Because the
 * first call constructs it, code that runs during static initialisation can use a channel without
 * depending on the order of source files.
 */
#include "meta/LobbyEvent.h"

#include "engine/core/NoDestructor.h"

namespace wg {

CustomEvent<std::string>& LobbyEvent::OnSelectRole() {
    static eng::NoDestructor<CustomEvent<std::string>> channel;
    return *channel;
}

CustomEvent<std::string>& LobbyEvent::OnSelectRoleScroll() {
    static eng::NoDestructor<CustomEvent<std::string>> channel;
    return *channel;
}

CustomEvent<std::string>& LobbyEvent::OnHeroRandomWakeUpAttribute() {
    static eng::NoDestructor<CustomEvent<std::string>> channel;
    return *channel;
}

CustomEvent<>& LobbyEvent::OnUpdateProbabilityUpCount() {
    static eng::NoDestructor<CustomEvent<>> channel;
    return *channel;
}

CustomEvent<>& LobbyEvent::OnUpdateRandomCount() {
    static eng::NoDestructor<CustomEvent<>> channel;
    return *channel;
}

CustomEvent<std::string>& LobbyEvent::OnHeroStateChange() {
    static eng::NoDestructor<CustomEvent<std::string>> channel;
    return *channel;
}

// InventoryManager raises this after changing a balance and passes the type alone, so listeners
// read the amount from the manager.
CustomEvent<CurrencyType>& LobbyEvent::OnCurrencyUpdate() {
    static eng::NoDestructor<CustomEvent<CurrencyType>> channel;
    return *channel;
}

CustomEvent<std::string>& LobbyEvent::OnPropUpgrade() {
    static eng::NoDestructor<CustomEvent<std::string>> channel;
    return *channel;
}

// PropManager raises this once all levels are 0 and the modifier sums are rebuilt.
CustomEvent<>& LobbyEvent::OnPropAllUpgrade() {
    static eng::NoDestructor<CustomEvent<>> channel;
    return *channel;
}

CustomEvent<>& LobbyEvent::OnRoleSelectPanelClose() {
    static eng::NoDestructor<CustomEvent<>> channel;
    return *channel;
}

CustomEvent<>& LobbyEvent::OnRefreshActList() {
    static eng::NoDestructor<CustomEvent<>> channel;
    return *channel;
}

}  // namespace wg
