#include "platform/ads/AdIdConfig.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace wg {
namespace {

constexpr std::size_t kCodeIdDigits = 9;

bool IsCodeId(const std::string& id) {
    return id.size() == kCodeIdDigits &&
           std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void ClearMalformedCodeId(std::string_view field, std::string& id) {
    if (IsCodeId(id))
        return;
    eng::Log::Error("广告位 id 应为 9 位数字，已忽略 {}={}", field, id);
    id.clear();
}

}  // namespace

AdIdConfig AdIdConfig::Load(const eng::AssetLoader& assets) {
    AdIdConfig config;
    const std::string address(kAddress);
    const auto text = assets.ReadText(address);
    if (!text) {
        eng::Log::Error("部署配置缺失，广告不可用 {}", address);
        return config;
    }
    const auto document = eng::json::Parse(*text);
    if (!document || !document->is_object()) {
        eng::Log::Error("部署配置无法解析，广告不可用 {}", address);
        return config;
    }
    const auto section = document->find(kSection);
    if (section == document->end()) {
        eng::Log::Error("部署配置缺少广告设置 {}", kSection);
        return config;
    }
    eng::json::ReadContext context(address + "." + std::string(kSection));
    eng::json::FromJson(*section, config, context);
    ClearMalformedCodeId("roomRewardVideoId", config.roomRewardVideoId);
    ClearMalformedCodeId("battleRewardVideoId", config.battleRewardVideoId);
    return config;
}

}  // namespace wg
