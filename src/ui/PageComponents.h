#pragma once
// The components of the props, task and card pages and the activity panel.
namespace eng {
class ComponentRegistry;
}

namespace wg {

void RegisterPageComponents(eng::ComponentRegistry& registry);

}  // namespace wg
