#pragma once
// The deployment settings asset: what changes per build and store (the ad
// network's ids, the analytics service account, the share platform's
// templates), one section per service, so that none of it lives in code.
#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/AssetLoader.h"
#include "engine/json/Json.h"

namespace wg {

inline constexpr std::string_view kDeploymentSettingsAddress = "deployment";

// The JSON of the named section; empty, logged with the file and the section,
// when the file is missing, is not a JSON object or lacks the section.
std::optional<eng::json::Json> FindDeploymentSection(const eng::AssetLoader& assets, std::string_view section);

// The section `T::kSection` read into a T; a field of the wrong type is logged
// and keeps its default. Empty (logged) when the section cannot be found:
// callers then run on defaults.
template <class T>
std::optional<T> ReadDeploymentSection(const eng::AssetLoader& assets) {
    const auto section = FindDeploymentSection(assets, T::kSection);
    if (!section) return std::nullopt;
    T settings;
    eng::json::ReadContext context(fmt::format("{}.{}", kDeploymentSettingsAddress, T::kSection));
    eng::json::FromJson(*section, settings, context);
    return settings;
}

// Clears a value that cannot be used, logging `problem` with its key and value,
// so that nothing is ever sent with it.
void DropUnusableSetting(std::string& value, bool usable, std::string_view key, std::string_view problem);

}  // namespace wg
