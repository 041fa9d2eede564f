#pragma once
// The content check: loads every config record from an asset root the way the
// game does, noting the file of each, and runs every owner's content rules.
#include "config/ConfigRegistry.h"
#include "config/ContentReport.h"
#include "engine/assets/AssetLoader.h"

namespace wg {

// Loads every asset labelled "Config" into `config` at once, in the order the
// game loads them. Load errors (unreadable files, text that is not JSON,
// fields of the wrong type, empty ids) and missing single records become issues.
void LoadContent(const eng::AssetLoader& assets, ConfigRegistry& config, ContentReport& report);

// Every fault of the content under the loader's root.
ContentReport ValidateContent(const eng::AssetLoader& assets);

}  // namespace wg
