#pragma once
// The analytics service account this build reports to. These are settings of
// the deployment, shipped in a JSON file rather than written into the code, so
// a build for another store or account only changes the file. The token is a
// credential: it goes into the request header and nowhere else, never the log.
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/AssetLoader.h"
#include "engine/json/Json.h"

namespace wg {

struct AnalyticsDeployment {
    // Its section of the deployment settings.
    static constexpr std::string_view kSection = "analytics";

    std::string clientId;
    std::string clientToken;
    std::string serverApiUrl;  // where event batches are posted
    std::string channel;       // distribution channel the events are filed under
    std::string gameVersion;

    ENG_REFLECT(AnalyticsDeployment, clientId, clientToken, serverApiUrl, channel, gameVersion)
};

// The analytics section of the deployment settings; empty, logged, when it
// cannot be read or cannot be used: the section, id or token is missing, the id
// or token is not letters and digits, or the address is not https. Plain http
// is accepted for this machine's loopback address only, where the token does
// not cross a network.
std::optional<AnalyticsDeployment> LoadAnalyticsDeployment(const eng::AssetLoader& assets);

}  // namespace wg
