/*
 * Checks the picture names in template documents and in stored config records against a sprite
 * catalogue that each check loads for itself. A template is parsed once, then its tree is walked
 * for sprites and again for text sizes, with the nearest name handed down as the owner of a fault;
 * the button rules run last on the same document. Config records are reached through the
 * registry's visitor, so they must be loaded before that check.
 */
#include "config/TemplateArtChecks.h"

#include <fmt/format.h>

#include <string>

#include "config/ButtonTemplateChecks.h"
#include "engine/json/Json.h"
#include "engine/render/SpriteCatalogue.h"

namespace wg {
namespace {

constexpr std::string_view kTemplateLabel = "Template";
constexpr std::string_view kTemplateKind = "Template";
constexpr std::string_view kArtKind = "Art";

// Images, sprite renderers and clip frames name their picture "sprite",
// other components a picture of one use "<use>Sprite" (a hero's "walkSprite");
// a fault is reported on the nearest enclosing named object (node or clip state).
bool NamesSprite(std::string_view key) { return key == "sprite" || key.ends_with("Sprite"); }

void ExpectSprites(const ContentCheck& check, const std::string& address, const eng::json::Json& value,
                   const std::string& owner, const eng::render::SpriteCatalogue& art) {
    if (value.is_array()) {
        for (const auto& element : value) ExpectSprites(check, address, element, owner, art);
        return;
    }
    if (!value.is_object()) return;
    const auto name = value.find("name");
    // An object without a string name keeps its parent's: in
    // {"name":"Hero","parts":[{"sprite":"x"}]} a missing x is reported on Hero.
    const std::string here = name != value.end() && name->is_string() ? name->get<std::string>() : owner;
    for (const auto& [key, member] : value.items()) {
        // An empty string under a sprite key names no picture and passes.
        if (!NamesSprite(key)) {
            ExpectSprites(check, address, member, here, art);
        } else if (member.is_string() && !member.get_ref<const std::string&>().empty() &&
                   !art.Contains(member.get_ref<const std::string&>())) {
            check.report.AddAt(address, kTemplateKind, here,
                               fmt::format("{} 引用的美术资源不存在 {}", key, member.get<std::string>()));
        }
    }
}

// The screens' smallest readable size, in reference pixels.
constexpr double kMinFontSize = 20.0;
// What eng::ui::Text draws at when a template gives no size.
constexpr double kDefaultFontSize = 26.0;

// Every text component is drawn at least at the smallest readable size.
void ExpectReadableTexts(const ContentCheck& check, const std::string& address, const eng::json::Json& value,
                         const std::string& owner) {
    if (value.is_array()) {
        for (const auto& element : value) ExpectReadableTexts(check, address, element, owner);
        return;
    }
    if (!value.is_object()) return;
    const auto name = value.find("name");
    const std::string here = name != value.end() && name->is_string() ? name->get<std::string>() : owner;
    const auto type = value.find("type");
    if (type != value.end() && type->is_string() && type->get_ref<const std::string&>() == "Text") {
        // A missing or non-numeric fontSize counts as 26 and passes; 20 passes too, while 19.5 is
        // reported.
        const auto size = value.find("fontSize");
        const double points = size != value.end() && size->is_number() ? size->get<double>() : kDefaultFontSize;
        if (points < kMinFontSize)
            check.report.AddAt(address, kTemplateKind, here, fmt::format("文字小于 20 像素，难以阅读 {}", points));
    }
    // Every member is walked, whatever its key, so a Text nested at any depth is found.
    for (const auto& [key, member] : value.items()) ExpectReadableTexts(check, address, member, here);
}

}  // namespace

void CheckTemplateArtContent(const ContentCheck& check) {
    eng::render::SpriteCatalogue art;
    check.report.AddLoggedErrors(kArtKind, ContentReport::kNoId, [&] { art.LoadFromAssets(check.assets); });
    for (const std::string& address : check.assets.AddressesWithLabel(std::string(kTemplateLabel))) {
        const auto text = check.assets.ReadText(address);
        // Unreadable text and invalid JSON both leave document empty, so they share one issue and
        // the remaining rules skip this file.
        const auto document = text ? eng::json::Parse(*text) : std::nullopt;
        if (!document) {
            check.report.AddAt(address, kTemplateKind, ContentReport::kNoId, "模板文件无法读取或不是 JSON");
            continue;
        }
        // The walk starts with "-" as owner, which is what a fault above the first named object is
        // filed under.
        ExpectSprites(check, address, *document, std::string(ContentReport::kNoId), art);
        ExpectReadableTexts(check, address, *document, std::string(ContentReport::kNoId));
        ExpectUsableButtons(check, address, *document, art);
    }
}

void CheckConfigArtContent(const ContentCheck& check) {
    eng::render::SpriteCatalogue art;
    // Errors logged by this load are not captured: CheckTemplateArtContent files them as Art
    // issues, and capturing them here too would list them twice when both checks run.
    art.LoadFromAssets(check.assets);
    check.config.ForEachRecordSprite([&](std::string_view kind, std::string_view id, std::string_view field,
                                         const std::string& address) {
        if (art.Contains(address)) return;
        // An empty id comes from a single kind, which AboutSingle files under "-".
        RecordCheck record = id.empty() ? check.AboutSingle(kind) : RecordCheck(check.report, check.assets, kind, id);
        record.Fail(fmt::format("{} {} 没有对应的图", field, address));
    });
}

}  // namespace wg
