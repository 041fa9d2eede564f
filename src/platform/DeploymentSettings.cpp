/*
 * Looks up one section of the deployment asset, reading and parsing the asset afresh on each call.
 * The checks go from file to JSON object to section, and the first to fail is logged and ends the
 * lookup.
 */
#include "platform/DeploymentSettings.h"

#include <string>

#include "engine/core/Log.h"

namespace wg {

std::optional<eng::json::Json> FindDeploymentSection(const eng::AssetLoader& assets, std::string_view section) {
    const std::string address(kDeploymentSettingsAddress);
    const auto text = assets.ReadText(address);
    if (!text) {
        eng::Log::Error("部署配置文件缺失，使用默认设置: {} {}", address, section);
        return std::nullopt;
    }
    const auto document = eng::json::Parse(*text);
    // Valid JSON that is not an object, such as an array, has no named sections and counts as
    // unparsable.
    if (!document || !document->is_object()) {
        eng::Log::Error("部署配置文件无法解析，使用默认设置: {} {}", address, section);
        return std::nullopt;
    }
    const auto found = document->find(section);
    if (found == document->end()) {
        eng::Log::Error("部署配置缺少设置段，使用默认设置: {} {}", address, section);
        return std::nullopt;
    }
    return *found;
}

void DropUnusableSetting(std::string& value, bool usable, std::string_view key, std::string_view problem) {
    if (usable) return;
    // Logged before the clear, so the message still shows the rejected value.
    eng::Log::Error("{}，已忽略 {}={}", problem, key, value);
    value.clear();
}

}  // namespace wg
