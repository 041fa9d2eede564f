#pragma once
// The component types of the battle's panels and widgets.
namespace eng {
class ComponentRegistry;
}

namespace wg {

void RegisterBattlePanelComponents(eng::ComponentRegistry& registry);

}  // namespace wg
