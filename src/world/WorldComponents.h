#pragma once
// Registers the battle world's component types: the scene, its ground, the
// hero and its pictures, pickups and floating texts.
namespace eng {
class ComponentRegistry;
}

namespace wg {

void RegisterWorldComponents(eng::ComponentRegistry& registry);

}  // namespace wg
