#pragma once
#include "engine/scene/ComponentRegistry.h"

namespace wg {

// The timed-offer panels, under their class names.
void RegisterOfferComponents(eng::ComponentRegistry& registry);

}  // namespace wg
