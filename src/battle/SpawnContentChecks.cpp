/*
 * Walks the level, spawn entry and monster tables and reports broken content rules on the record
 * they belong to. Each record gets its own RecordCheck from the shared ContentCheck, and checking
 * usually goes on after a failure, so one pass can show several issues. A level's two id ranges
 * are parsed first and then walked for gaps, starting time and order; the entries' own fields are
 * checked table by table. The three public checks keep no state here, so their order is free.
 */
#include "battle/SpawnContentChecks.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleItemConfig.h"
#include "battle/LevelMapConfig.h"
#include "battle/MonsterConfig.h"
#include "battle/MonsterFormation.h"
#include "battle/MonsterOnceSpawnConfig.h"
#include "battle/MonsterRepeatSpawnConfig.h"
#include "battle/SpawnIdRange.h"
#include "engine/assets/Template.h"
#include "meta/LevelConfig.h"

namespace wg {
namespace {

// Spawn entries are taken in the numeric order of their ids.
bool IsCanonicalDecimal(std::string_view id) {
    // "0" alone passes but "07" does not: the range walks build ids with std::to_string, which
    // writes 7 as "7", so a record named "07" would never be found.
    if (id.empty() || (id.size() > 1 && id.front() == '0')) return false;
    for (const char c : id) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Far more monsters than one wave or ring brings (tens): a slip such as
// 1000000000 would stall the frame that spawns them.
constexpr int kMaxMonstersPerSpawn = 2000;

// The parser logs malformed text itself, so it runs inside ExpectNoLoggedErrors and an empty
// result adds no issue here. An overlong range also comes back empty, which spares the callers a
// walk with a lookup per id.
std::optional<SpawnIdRange> ReadRange(RecordCheck& record, const std::string& text, std::string_view field,
                                      std::string_view ownerId) {
    std::optional<SpawnIdRange> range;
    record.ExpectNoLoggedErrors([&] { range = ParseSpawnIdRange(text, ownerId); });
    if (range && range->Length() > kMaxSpawnRangeLength) {
        record.Fail(fmt::format("{} 范围过大 \"{}\"", field, text));
        return std::nullopt;
    }
    return range;
}

// Reports each run of ids in `range` that `table` lacks as one issue.
template <class T>
void ExpectRangeFilled(RecordCheck& record, const ConfigData<T>& table, SpawnIdRange range, std::string_view field) {
    // 64-bit, because the walk ends with k at last + 1, which would overflow an int when last is
    // the largest one.
    std::int64_t k = range.first;
    while (k <= range.last) {
        if (table.Get(std::to_string(k)) != nullptr) {
            ++k;
            continue;
        }
        const std::int64_t runStart = k;
        while (k <= range.last && table.Get(std::to_string(k)) == nullptr) ++k;
        // k now stands one past the gap. With 3, 4 and 5 missing from 1-8, runStart is 3 and k is
        // 6, giving "3-5"; a lone missing 3 is written as "3".
        const std::string ids = runStart == k - 1 ? std::to_string(runStart) : fmt::format("{}-{}", runStart, k - 1);
        record.Fail(fmt::format("{} 范围内缺少 {} {}", field, T::ReflectName(), ids));
    }
}

// The entry the schedule starts with: the first of the range that exists.
const MonsterRepeatSpawnConfig* FirstRepeatEntry(const ConfigRegistry& config, SpawnIdRange range) {
    for (std::int64_t k = range.first; k <= range.last; ++k) {
        if (const auto* entry = config.Table<MonsterRepeatSpawnConfig>().Get(std::to_string(k))) return entry;
    }
    return nullptr;
}

// One-off entries become current one per second in id order and spawn only at
// their own second, so an entry due no later than the one before it never spawns.
void ExpectOnceEntriesInTimeOrder(const ContentCheck& check, RecordCheck& record, SpawnIdRange range) {
    const MonsterOnceSpawnConfig* previous = nullptr;
    for (std::int64_t k = range.first; k <= range.last; ++k) {
        const auto* entry = check.config.Table<MonsterOnceSpawnConfig>().Get(std::to_string(k));
        // Gaps are ExpectRangeFilled's to report; skipping them compares each entry with the
        // nearest existing one before it.
        if (entry == nullptr) continue;
        // With times 10, 30, 30 the third entry fails, because its second has gone by when its
        // turn comes.
        if (previous != nullptr && entry->spawnTime <= previous->spawnTime)
            record.Fail(fmt::format("一次性刷怪配置 {} 的 spawnTime {} 不晚于前一个 {} 的 {}, 永远不会生成", entry->id,
                                    entry->spawnTime, previous->id, previous->spawnTime));
        previous = entry;
    }
}

void CheckLevel(const ContentCheck& check, const LevelConfig& level) {
    RecordCheck record = check.About(level);
    // The map record is keyed by the level number, not by the level's own id.
    const std::string mapId = std::to_string(level.level);
    if (check.config.Table<LevelMapConfig>().Get(mapId) == nullptr)
        record.Fail(fmt::format("level {} 没有地图配置 LevelMapConfig {}", level.level, mapId));
    record.ExpectRecord(check.config.Table<MonsterConfig>(), level.finalBossId, "finalBossId");

    if (const auto repeat = ReadRange(record, level.repeatSpawnConfig, "repeatSpawnConfig", level.id)) {
        ExpectRangeFilled(record, check.config.Table<MonsterRepeatSpawnConfig>(), *repeat, "repeatSpawnConfig");
        // The first wave is created before the clock runs and needs a current entry.
        const auto* first = FirstRepeatEntry(check.config, *repeat);
        // first is null only when every id of the range is missing. A first entry due later, say
        // at second 5, would leave the start of the run without a current one.
        if (first == nullptr)
            record.Fail(fmt::format("repeatSpawnConfig {} 没有任何刷怪配置", level.repeatSpawnConfig));
        else if (first->spawnTime > 0)
            record.Fail(fmt::format("第一个刷怪配置 {} 的 spawnTime {} 晚于 0", first->id, first->spawnTime));
    }
    if (const auto once = ReadRange(record, level.onceSpawnConfig, "onceSpawnConfig", level.id)) {
        ExpectRangeFilled(record, check.config.Table<MonsterOnceSpawnConfig>(), *once, "onceSpawnConfig");
        ExpectOnceEntriesInTimeOrder(check, record, *once);
    }
}

void ExpectMonsters(const ContentCheck& check, RecordCheck& record, const std::vector<std::string>& ids,
                    std::string_view field) {
    // The loop below says nothing about an empty list, so it needs its own issue.
    if (ids.empty()) record.Fail(fmt::format("{} 为空", field));
    for (const auto& id : ids) record.ExpectRecord(check.config.Table<MonsterConfig>(), id, field);
}

void CheckRepeatEntry(const ContentCheck& check, const MonsterRepeatSpawnConfig& entry) {
    RecordCheck record = check.About(entry);
    if (!IsCanonicalDecimal(entry.id)) record.Fail("id 应为不带前导零的十进制整数");
    ExpectMonsters(check, record, entry.monsterIds, "monsterIds");
    // The size is tested first because the later branches index both elements; the chain stops at
    // the first broken rule. [5, 3] fails as reversed, and [0, 0] passes.
    if (entry.perSpawnRange.size() != 2)
        record.Fail(fmt::format("perSpawnRange 应为 [最小, 最大] 两个数, 实为 {} 个", entry.perSpawnRange.size()));
    else if (entry.perSpawnRange[0] < 0)
        record.Fail(fmt::format("perSpawnRange 的最小值 {} 为负", entry.perSpawnRange[0]));
    else if (entry.perSpawnRange[0] > entry.perSpawnRange[1])
        record.Fail("perSpawnRange 的最小值大于最大值");
    else if (entry.perSpawnRange[1] > kMaxMonstersPerSpawn)
        record.Fail(fmt::format("perSpawnRange 的最大值 {} 超过上限 {}", entry.perSpawnRange[1], kMaxMonstersPerSpawn));
    if (entry.interval <= 0) record.Fail(fmt::format("interval {} 不是正数", entry.interval));
}

// False when the template cannot be read or its root carries no MonsterFormation.
bool ReadFormation(const eng::AssetLoader& assets, const std::string& address, MonsterFormation& into) {
    const auto text = assets.ReadText(address);
    const auto formation = text ? eng::Template::Decode(*text, address) : nullptr;
    return formation != nullptr && ReadMonsterFormation(*formation, into);
}

void CheckFormation(const ContentCheck& check, RecordCheck& record, const MonsterOnceSpawnConfig& entry) {
    const std::string& address = entry.formationConfig.address();
    // A failed asset check ends here, so one missing file does not also count as a template
    // without MonsterFormation.
    if (!record.ExpectAsset(address, "formationConfig")) return;
    MonsterFormation formation;
    bool read = false;
    record.ExpectNoLoggedErrors([&] { read = ReadFormation(check.assets, address, formation); });
    if (!read) {
        record.Fail(fmt::format("阵型模板缺少 MonsterFormation {}", address));
        return;
    }
    if (formation.posList.empty()) record.Fail(fmt::format("阵型模板没有成员位置 {}", address));
    // An empty list in the template is accepted, unlike the entry's own monsterIds, which
    // CheckOnceEntry requires of every monster entry.
    for (const auto& id : formation.monsterIds)
        record.ExpectRecord(check.config.Table<MonsterConfig>(), id, fmt::format("{} monsterIds", address));
}

void CheckOnceEntry(const ContentCheck& check, const MonsterOnceSpawnConfig& entry) {
    RecordCheck record = check.About(entry);
    if (!IsCanonicalDecimal(entry.id)) record.Fail("id 应为不带前导零的十进制整数");
    // Item entries end in this branch, so their monsterIds may stay empty and the formation and
    // ring rules don't apply.
    if (entry.createType == MonsterOnceCreateType::BattleItem) {
        if (entry.itemIds.empty()) record.Fail("itemIds 为空");
        for (const auto& id : entry.itemIds) record.ExpectRecord(check.config.Table<BattleItemConfig>(), id, "itemIds");
        // Items are placed only at an offset from the hero; any other pattern drops nothing.
        if (entry.spawnType != MonsterOnceSpawnType::PlayerOffset) record.Fail("物品只能以 PlayerOffset 方式生成");
        return;
    }
    ExpectMonsters(check, record, entry.monsterIds, "monsterIds");
    if (entry.spawnType == MonsterOnceSpawnType::Formation) CheckFormation(check, record, entry);
    if (entry.spawnType == MonsterOnceSpawnType::Radius && entry.count <= 0)
        record.Fail(fmt::format("Radius 的 count {} 不是正数", entry.count));
    // count is compared as a float; 2000 converts exactly, so 2000 itself still passes.
    if (entry.spawnType == MonsterOnceSpawnType::Radius && entry.count > static_cast<float>(kMaxMonstersPerSpawn))
        record.Fail(fmt::format("Radius 的 count {} 超过上限 {}", entry.count, kMaxMonstersPerSpawn));
}

}  // namespace

void CheckLevelContent(const ContentCheck& check) {
    for (const auto& level : check.config.Table<LevelConfig>().GetAll()) CheckLevel(check, *level);
}

void CheckSpawnEntryContent(const ContentCheck& check) {
    // Entries are taken from the whole table rather than per level, so one that several ranges
    // share is checked once.
    for (const auto& entry : check.config.Table<MonsterRepeatSpawnConfig>().GetAll()) CheckRepeatEntry(check, *entry);
    for (const auto& entry : check.config.Table<MonsterOnceSpawnConfig>().GetAll()) CheckOnceEntry(check, *entry);
}

void CheckMonsterContent(const ContentCheck& check) {
    for (const auto& monster : check.config.Table<MonsterConfig>().GetAll()) {
        RecordCheck record = check.About(*monster);
        // 0 hp is accepted; only a negative value is an issue.
        if (monster->hp < 0) record.Fail(fmt::format("hp {} 为负", monster->hp));
        for (const auto& id : monster->skillIdList) record.ExpectRecord(check.config, "SkillConfig", id, "skillIdList");
        for (const auto& drop : monster->dropList)
            record.ExpectRecord(check.config.Table<BattleItemConfig>(), drop.dropId, "dropList dropId");
    }
}

}  // namespace wg
