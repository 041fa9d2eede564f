/*
 * Reads the analytics account from the deployment settings and passes it on only when its id,
 * token and address can be used. The checks stop at the first unusable field, and the log gets
 * that field's name but not its value, which could be the token. Channel and game version are not
 * checked.
 */
#include "platform/analytics/AnalyticsDeployment.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "platform/DeploymentSettings.h"

namespace wg {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool IsLoopbackHttp(std::string_view url) {
    constexpr std::array<std::string_view, 3> hosts = {"http://127.0.0.1", "http://localhost", "http://[::1]"};
    for (const std::string_view host : hosts) {
        if (!StartsWith(url, host)) continue;
        const std::string_view rest = url.substr(host.size());
        // The host name must end here, so that a longer name with the same start does not match:
        // "localhost:8080" passes, "localhostess" does not.
        if (rest.empty() || rest.front() == ':' || rest.front() == '/') return true;
    }
    return false;
}

// Id and token travel in request headers, where anything but letters and
// digits could end the header and start another.
bool IsAlphanumeric(std::string_view text) {
    // all_of is true for empty text, so a missing id or token has to be refused separately.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

// The first unusable field's name; empty when all can be used.
std::string_view Problem(const AnalyticsDeployment& deployment) {
    if (!IsAlphanumeric(deployment.clientId)) return "clientId";
    if (!IsAlphanumeric(deployment.clientToken)) return "clientToken";
    if (!StartsWith(deployment.serverApiUrl, "https://") && !IsLoopbackHttp(deployment.serverApiUrl))
        return "serverApiUrl";
    return {};
}

}  // namespace

std::optional<AnalyticsDeployment> LoadAnalyticsDeployment(const eng::AssetLoader& assets) {
    auto deployment = ReadDeploymentSection<AnalyticsDeployment>(assets);
    if (!deployment) return std::nullopt;
    if (const std::string_view problem = Problem(*deployment); !problem.empty()) {
        eng::Log::Warning("统计部署配置无效，事件只保存在本地: {}.{} {}", kDeploymentSettingsAddress,
                          AnalyticsDeployment::kSection, problem);
        return std::nullopt;
    }
    return deployment;
}

}  // namespace wg
