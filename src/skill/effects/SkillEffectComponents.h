#pragma once
namespace eng {
class ComponentRegistry;
}

namespace wg {

// The weapon effects that templates can author: lash, flash, meteorite,
// magic circle, skeleton bomb and bird blast.
void RegisterSkillEffectComponents(eng::ComponentRegistry& registry);

}  // namespace wg
