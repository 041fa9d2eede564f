#pragma once
// The skill components templates can author.
namespace eng {
class ComponentRegistry;
}

namespace wg {

void RegisterSkillComponents(eng::ComponentRegistry& registry);

}  // namespace wg
