/*
 * Loads the ad settings and clears code ids that fail a format check, so the slot later refuses to
 * load with them. The other fields stay as read.
 */
#include "platform/ads/AdIdConfig.h"

#include <algorithm>

#include "platform/DeploymentSettings.h"

namespace wg {
namespace {

constexpr std::size_t kCodeIdDigits = 9;

// "123456789" passes; "12345678" (too short) and "12345678a" (a letter) do not.
bool IsCodeId(const std::string& id) {
    return id.size() == kCodeIdDigits && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void DropMalformedCodeId(std::string& id, std::string_view key) {
    DropUnusableSetting(id, IsCodeId(id), key, "广告位 id 应为 9 位数字");
}

}  // namespace

AdIdConfig AdIdConfig::Load(const eng::AssetLoader& assets) {
    auto config = ReadDeploymentSection<AdIdConfig>(assets);
    if (!config) return {};
    DropMalformedCodeId(config->roomRewardVideoId, "roomRewardVideoId");
    DropMalformedCodeId(config->battleRewardVideoId, "battleRewardVideoId");
    return *config;
}

}  // namespace wg
