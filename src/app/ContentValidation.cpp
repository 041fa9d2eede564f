/*
 * Loads the config records through the game's own kinds and turns what goes wrong into issues of
 * one report. ValidateContent registers the kinds, has LoadContent fill the registry, then hands
 * registry, assets and report to each rule of the table as one ContentCheck. Load errors reach the
 * report by way of the log: LoadContent captures the log lines, remembers at which line each file
 * and record began, and afterwards pairs each error with its record. The rules read the filled
 * registry, so loading has to come first.
 */
#include "app/ContentValidation.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "app/GameConfigKinds.h"
#include "audio/AudioContentChecks.h"
#include "audio/LobbyAudioConfig.h"
#include "battle/BattleConfig.h"
#include "battle/BattleItemConfig.h"
#include "battle/MapContentChecks.h"
#include "battle/SpawnContentChecks.h"
#include "config/ConfigManager.h"
#include "config/ContentCheck.h"
#include "config/TemplateArtChecks.h"
#include "engine/core/Log.h"
#include "entity/BattleItemContentChecks.h"
#include "entity/EnemyContentChecks.h"
#include "meta/AccountContentChecks.h"
#include "meta/HeroContentChecks.h"
#include "platform/share/ShareContentChecks.h"
#include "skill/SkillConfig.h"
#include "skill/SkillContentChecks.h"
#include "skill/weapons/BulletWeaponContentChecks.h"
#include "skill/weapons/WeaponContentChecks.h"
#include "ui/SceneContentChecks.h"
#include "ui/battle/BattleHudContentChecks.h"

namespace wg {
namespace {

using ContentRule = void (*)(const ContentCheck&);

// The kinds that carry sounds.
void CheckAudioContent(const ContentCheck& check) {
    // One JudgedSounds goes through all four calls, so they share what has been judged so far; a
    // fresh one for each kind would lose that.
    JudgedSounds judged;
    ExpectSingleSounds(check, check.config.Single<LobbyAudioConfig>(), judged);
    ExpectSingleSounds(check, check.config.Single<BattleConfig>(), judged);
    ExpectTableSounds(check, check.config.Table<BattleItemConfig>(), judged);
    ExpectTableSounds(check, check.config.Table<SkillConfig>(), judged);
}

// Rules run in this order, after the load issues are in, and a new rule takes effect only once it
// is listed here.
constexpr ContentRule kContentRules[] = {
    CheckLevelContent,
    CheckSpawnEntryContent,
    CheckMonsterContent,
    CheckMonsterTemplateContent,
    CheckMapContent,
    CheckBuffContent,
    CheckBattleItemContent,
    CheckBattleConfigContent,
    CheckSkillContent,
    CheckSuperWeaponTestContent,
    CheckHeroContent,
    CheckWakeUpPoolContent,
    CheckTaskContent,
    CheckPropContent,
    CheckCurrencyContent,
    CheckExchangeCodeContent,
    CheckRoomActContent,
    CheckAudioContent,
    CheckShareDeploymentContent,
    CheckTemplateArtContent,
    CheckConfigArtContent,
    CheckSceneContent,
    CheckWeaponEffectContent,
    CheckBulletWeaponContent,
    CheckMonsterSkillContent,
    CheckBossPortraitContent,
    CheckPanelContent,
};

// The record being read when a log line was written: the lines that follow a
// mark, up to the next, are about its record.
struct LoadMark {
    // The number of lines logged before the mark was made, hence the index of the first line that
    // can belong to it. Marks with no logging between them share a value.
    std::size_t firstLogLine;
    std::string file;
    std::string kind;
    std::string id;
};

// Gives kNoId for a record that is no object and for an id that is missing, empty or not a string:
// {"id": 7} counts as having none. The type test has to stand before get_ref, which needs a
// string.
std::string RecordId(const eng::json::Json& record) {
    if (!record.is_object()) return std::string(ContentReport::kNoId);
    const auto id = record.find("id");
    return id != record.end() && id->is_string() && !id->get_ref<const std::string&>().empty()
               ? id->get<std::string>()
               : std::string(ContentReport::kNoId);
}

}  // namespace

void LoadContent(const eng::AssetLoader& assets, ConfigRegistry& config, ContentReport& report) {
    const std::string noId(ContentReport::kNoId);
    std::vector<LoadMark> marks{{0, noId, noId, noId}};
    eng::LogCapture log;
    for (const auto& address : assets.AddressesWithLabel(std::string(ConfigManager::kConfigLabel))) {
        // A mark for the file alone, so a failed read or a parse error before the first record is
        // reported under the file with no kind or id.
        marks.push_back({log.Records().size(), address, noId, noId});
        const auto text = assets.ReadText(address);
        if (!text) {
            // Logging is enough to report this: the line is captured and becomes an issue in the
            // loop below.
            eng::Log::Error("配置文件读取失败 {}", address);
            continue;
        }
        config.DispatchDocumentText(*text, address, [&](std::string_view kind, const eng::json::Json& record) {
            const std::string id = RecordId(record);
            report.NoteSource(kind, id, address);
            marks.push_back({log.Records().size(), address, std::string(kind), id});
        });
    }
    std::size_t mark = 0;
    const auto& lines = log.Records();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        while (mark + 1 < marks.size() && marks[mark + 1].firstLogLine <= i) ++mark;
        if (lines[i].level >= eng::LogLevel::Error)
            report.AddAt(marks[mark].file, marks[mark].kind, marks[mark].id, lines[i].message);
    }
    // A kind of which no file had a record: its file is missing, moved, or
    // not a file (a directory in its place). Its conventional file is named.
    for (const auto kind : config.KindNames()) {
        if (report.SourceOf(kind, noId) == noId)
            report.AddAt(fmt::format("config/{}", kind), kind, noId, fmt::format("缺少配置 {}", kind));
    }
    // These kinds have a noted file but still no usable single record. The source test keeps a
    // kind already reported by the loop above from being reported twice.
    for (const auto kind : config.MissingSingleKinds()) {
        if (report.SourceOf(kind, noId) != noId) report.Add(kind, noId, fmt::format("缺少配置 {}", kind));
    }
}

// Load errors do not stop the rules, so one run gathers both sorts of issue.
ContentReport ValidateContent(const eng::AssetLoader& assets) {
    ContentReport report;
    ConfigRegistry config;
    AddGameConfigKinds(config);
    LoadContent(assets, config, report);
    const ContentCheck check{config, assets, report};
    for (const ContentRule rule : kContentRules) rule(check);
    return report;
}

}  // namespace wg
