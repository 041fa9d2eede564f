#pragma once
// The game's config kinds, handed to a registry in the order a record's kind is
// tested. Every registry the game or its tools read goes through here first.
#include "config/ConfigRegistry.h"

namespace wg {

void AddGameConfigKinds(ConfigRegistry& registry);

}  // namespace wg
