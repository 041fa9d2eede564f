#pragma once
// Registers the panel classes, screen widgets and scene roots that templates can author.
#include "engine/scene/ComponentRegistry.h"

namespace wg {

void RegisterPanelComponents(eng::ComponentRegistry& registry);

}  // namespace wg
