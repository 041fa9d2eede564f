#include "config/TemplateArtChecks.h"

#include <fmt/format.h>

#include <string>

#include "engine/json/Json.h"
#include "engine/render/SpriteCatalogue.h"

namespace wg {
namespace {

constexpr std::string_view kTemplateLabel = "Template";
constexpr std::string_view kTemplateKind = "Template";
constexpr std::string_view kArtKind = "Art";

// Images, sprite renderers and clip frames all name their picture "sprite";
// a fault is reported on the nearest enclosing named object (node or clip state).
void ExpectSprites(const ContentCheck& check, const std::string& address, const eng::json::Json& value,
                   const std::string& owner, const eng::render::SpriteCatalogue& art) {
    if (value.is_array()) {
        for (const auto& element : value) ExpectSprites(check, address, element, owner, art);
        return;
    }
    if (!value.is_object()) return;
    const auto name = value.find("name");
    const std::string here = name != value.end() && name->is_string() ? name->get<std::string>() : owner;
    const auto sprite = value.find("sprite");
    if (sprite != value.end() && sprite->is_string() && !sprite->get_ref<const std::string&>().empty() &&
        !art.Contains(sprite->get_ref<const std::string&>())) {
        check.report.AddAt(address, kTemplateKind, here,
                           fmt::format("sprite 引用的美术资源不存在 {}", sprite->get<std::string>()));
    }
    for (const auto& [key, member] : value.items()) {
        if (key != "sprite") ExpectSprites(check, address, member, here, art);
    }
}

}  // namespace

void CheckTemplateArtContent(const ContentCheck& check) {
    eng::render::SpriteCatalogue art;
    check.report.AddLoggedErrors(kArtKind, ContentReport::kNoId, [&] { art.LoadFromAssets(check.assets); });
    for (const std::string& address : check.assets.AddressesWithLabel(std::string(kTemplateLabel))) {
        const auto text = check.assets.ReadText(address);
        const auto document = text ? eng::json::Parse(*text) : std::nullopt;
        if (!document) {
            check.report.AddAt(address, kTemplateKind, ContentReport::kNoId, "模板文件无法读取或不是 JSON");
            continue;
        }
        ExpectSprites(check, address, *document, std::string(ContentReport::kNoId), art);
    }
}

}  // namespace wg
