/*
 * Reads the share section and tests each value on its own, so one malformed entry does not cost
 * the others; without a section every text is empty.
 */
#include "platform/share/ShareDeployment.h"

#include <algorithm>

#include "platform/DeploymentSettings.h"

namespace wg {
namespace {

constexpr std::string_view kHttps = "https://";

// Plain range tests keep the answer independent of the locale; one uppercase letter or a length of
// 17 is enough to refuse an id.
bool IsTemplateId(std::string_view id) {
    return id.size() == ShareDeployment::kTemplateIdLength &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

// The address ends up inside the share text: a space or control character
// would cut the link short or break the text around it.
bool IsLandingPageUrl(std::string_view url) {
    return url.starts_with(kHttps) && url.size() > kHttps.size() && std::none_of(url.begin(), url.end(), [](char c) {
               // Where char is signed, bytes above 0x7f are negative and would compare as below a
               // space; the cast keeps non-ASCII text from being refused for that.
               const auto byte = static_cast<unsigned char>(c);
               return byte <= ' ' || byte == 0x7f;
           });
}

void DropMalformedTemplateId(std::string& id, std::string_view key) {
    DropUnusableSetting(id, IsTemplateId(id), key, "分享模板 id 应为 18 位小写字母或数字");
}

}  // namespace

ShareDeployment LoadShareDeployment(const eng::AssetLoader& assets) {
    auto deployment = ReadDeploymentSection<ShareDeployment>(assets);
    if (!deployment) return {};
    DropUnusableSetting(deployment->landingPageUrl, IsLandingPageUrl(deployment->landingPageUrl), "landingPageUrl",
                        "分享落地页应为 https 地址");
    DropMalformedTemplateId(deployment->templateIds.shareFriend, "shareFriend");
    DropMalformedTemplateId(deployment->templateIds.shareHero, "shareHero");
    return *deployment;
}

}  // namespace wg
