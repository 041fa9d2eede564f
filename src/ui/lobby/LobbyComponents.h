#pragma once
// The lobby's component types that templates can author.
namespace eng {
class ComponentRegistry;
}

namespace wg {

void RegisterLobbyComponents(eng::ComponentRegistry& registry);

}  // namespace wg
