#pragma once
// Makes every screen-element type authorable in templates, under its class name.
namespace eng {
class ComponentRegistry;
}

namespace eng::ui {

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace eng::ui
