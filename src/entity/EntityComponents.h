#pragma once
namespace eng {
class ComponentRegistry;
}

namespace wg {

// The combatant components that templates can author: monsters, their
// animation switcher and map obstacles.
void RegisterEntityComponents(eng::ComponentRegistry& registry);

}  // namespace wg
