/*
 * Gives a live analytics client its deployment first and its user id second, making that id when
 * none is stored.
 */
#include "platform/analytics/TapTapManager.h"

#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/runtime/Runtime.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/analytics/AnalyticsDeployment.h"
#include "platform/analytics/Guid.h"

namespace wg {
namespace {

std::string UserId() {
    eng::Settings& settings = eng::Settings::Shared();
    // The empty default doubles as the sign that no id was stored yet, so a stored empty text is
    // replaced as well.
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
    auto deployment = LoadAnalyticsDeployment(eng::Runtime::Get().assets());
    if (deployment && client) client->Configure(std::move(*deployment));
    // Fetched even without a live client, so the id is put in the settings either way.
    const std::string userId = UserId();
    if (client != nullptr) client->SetUserId(userId);
}

}  // namespace wg
