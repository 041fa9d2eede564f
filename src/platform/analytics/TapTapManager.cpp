#include "platform/analytics/TapTapManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/runtime/Runtime.h"
#include "platform/DeploymentSettings.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/analytics/AnalyticsDeployment.h"
#include "platform/analytics/Guid.h"

namespace wg {
namespace {

std::string UserId() {
    eng::Settings& settings = eng::Settings::Shared();
    std::string id = settings.GetString(TapTapManager::kUserIdKey, "");
    if (id.empty()) {
        id = NewGuidText();
        settings.SetString(TapTapManager::kUserIdKey, id);
    }
    return id;
}

}  // namespace

void TapTapManager::InitSdk() {
    eng::Log::Info("Init TapTap Sdk");
    AnalyticsClient* client = AnalyticsClient::Live();
    const std::string address(kDeploymentSettingsAddress);
    const auto text = eng::Runtime::Get().assets().ReadText(address);
    if (!text) {
        eng::Log::Warning("缺少统计部署配置，事件只保存在本地: {}", address);
    } else if (auto deployment = ParseAnalyticsDeployment(*text, address); deployment && client) {
        client->Configure(std::move(*deployment));
    }
    const std::string userId = UserId();
    if (client != nullptr)
        client->SetUserId(userId);
}

}  // namespace wg
