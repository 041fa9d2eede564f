#pragma once
// The deployment settings asset: what changes per build and store (the ad
// network's ids, the analytics service account), one section per service, so
// that none of it lives in code.
#include <string_view>

namespace wg {

inline constexpr std::string_view kDeploymentSettingsAddress = "deployment";

}  // namespace wg
