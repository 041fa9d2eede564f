#pragma once
// Registers the panel classes and panel widgets that templates can author.
#include "engine/scene/ComponentRegistry.h"

namespace wg {

void RegisterPanelComponents(eng::ComponentRegistry& registry);

}  // namespace wg
