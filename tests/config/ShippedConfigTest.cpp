// Checks the content shipped in assets/config: it loads cleanly, has every kind,
// uses only known field names, and every id one record names exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/SpawnIdRange.h"
#include "config/ConfigKinds.h"
#include "config/ConfigRegistry.h"
#include "framework/Constant.h"

namespace wg {
namespace {

using eng::json::Json;

struct ShippedDocument {
    std::string fileName;
    Json json;
};

struct ShippedConfig {
    std::vector<ShippedDocument> documents;
    ConfigRegistry registry;
    std::vector<std::string> problems;  // every warning or error logged while loading
};

const ShippedConfig& Shipped() {
    static const ShippedConfig shipped = [] {
        ShippedConfig loaded;
        std::vector<std::filesystem::path> paths;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(WG_ASSETS_DIR) / "config")) {
            if (entry.path().extension() == ".json")
                paths.push_back(entry.path());
        }
        std::sort(paths.begin(), paths.end());
        eng::LogCapture log;
        for (const auto& path : paths) {
            std::ifstream file(path);
            std::stringstream text;
            text << file.rdbuf();
            const auto name = path.filename().string();
            loaded.registry.DispatchDocumentText(text.str(), name);
            loaded.documents.push_back({name, eng::json::Parse(text.str()).value_or(Json())});
        }
        loaded.registry.OnAllConfigLoaded();
        for (auto& message : log.Messages(eng::LogLevel::Warning)) {
            loaded.problems.push_back(std::move(message));
        }
        return loaded;
    }();
    return shipped;
}

std::vector<Json> AuthoredRecords(const std::string& kind) {
    std::vector<Json> records;
    for (const auto& document : Shipped().documents) {
        // Malformed documents are reported by the load itself; here they hold nothing.
        const auto& json = document.json;
        if (!json.is_object() || json.value("kind", Json()) != Json(kind))
            continue;
        for (const auto& record : json.value("records", Json::array()))
            records.push_back(record);
    }
    return records;
}

TEST(ShippedConfig, LoadsWithoutProblems) {
    EXPECT_EQ(Shipped().problems, std::vector<std::string>{});
}

class ShippedConfigKind : public testing::TestWithParam<test::ConfigKind> {};

// A single kind authored twice, or a table id authored twice, would lose a record silently.
TEST_P(ShippedConfigKind, HasRecordsAndKeepsEveryOneAuthored) {
    const auto authored = AuthoredRecords(GetParam().name).size();
    EXPECT_GE(authored, 1u);
    EXPECT_EQ(GetParam().stored(Shipped().registry), authored);
}

TEST_P(ShippedConfigKind, WritesFieldsBackInDeclarationOrder) {
    const auto records = AuthoredRecords(GetParam().name);
    ASSERT_FALSE(records.empty());
    const Json written = GetParam().roundTrip(records.front());
    std::string fields;
    for (const auto& [key, value] : written.items()) {
        fields += (fields.empty() ? "" : " ") + key;
    }
    EXPECT_EQ(fields, GetParam().fields);
}

// A misspelt field would silently keep its default.
void CollectUnknownKeys(const Json& authored, const Json& written, const std::string& path,
                        std::vector<std::string>& unknown) {
    if (authored.is_object() && written.is_object()) {
        for (const auto& [key, value] : authored.items()) {
            const auto it = written.find(key);
            if (it == written.end()) {
                unknown.push_back(path + "." + key);
            } else {
                CollectUnknownKeys(value, *it, path + "." + key, unknown);
            }
        }
    } else if (authored.is_array() && written.is_array() && authored.size() == written.size()) {
        for (std::size_t i = 0; i < authored.size(); ++i) {
            CollectUnknownKeys(authored[i], written[i], path + "[" + std::to_string(i) + "]",
                               unknown);
        }
    }
}

TEST_P(ShippedConfigKind, UsesOnlyKnownFieldNames) {
    std::vector<std::string> unknown;
    const auto records = AuthoredRecords(GetParam().name);
    for (std::size_t i = 0; i < records.size(); ++i) {
        CollectUnknownKeys(records[i], GetParam().roundTrip(records[i]),
                           "records[" + std::to_string(i) + "]", unknown);
    }
    EXPECT_EQ(unknown, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(AllKinds, ShippedConfigKind, testing::ValuesIn(test::AllConfigKinds()),
                         [](const auto& info) { return info.param.name; });

// Collects every id that one record names and no record of the named kind has.
class ReferenceCheck {
public:
    explicit ReferenceCheck(const ConfigRegistry& registry) : r_(registry) {}

    template <class T>
    void Expect(const ConfigData<T>& table, const std::string& id, const std::string& where) {
        if (!table.Get(id))
            broken.push_back(where + " -> " + std::string(T::ReflectName()) + " " + id);
    }
    void Expect(bool condition, const std::string& what) {
        if (!condition)
            broken.push_back(what);
    }

    void Skill(const std::string& id, const std::string& where) {
        Expect(r_.SkillConfigData(), id, where);
    }
    void Monster(const std::string& id, const std::string& where) {
        Expect(r_.MonsterConfigData(), id, where);
    }
    void Item(const std::string& id, const std::string& where) {
        Expect(r_.BattleItemConfigData(), id, where);
    }
    void Hero(const std::string& id, const std::string& where) {
        Expect(r_.HeroConfigData(), id, where);
    }

    std::vector<std::string> broken;

private:
    const ConfigRegistry& r_;
};

bool HasBossMap(const ConfigRegistry& registry, const std::string& id) {
    for (const auto& map : registry.LevelMapConfigData().GetAll()) {
        for (const auto& boss : map->bossMapList) {
            if (boss.id == id)
                return true;
        }
    }
    return false;
}

TEST(ShippedConfig, EveryReferenceBetweenRecordsResolves) {
    const auto& r = Shipped().registry;
    ASSERT_TRUE(r.MissingSingleKinds().empty());
    ReferenceCheck check(r);

    const auto& battle = *r.BattleConfig();
    check.Skill(battle.loopAdSkillId, "BattleConfig.loopAdSkillId");
    check.Item(battle.dropBoxId, "BattleConfig.dropBoxId");
    check.Item(battle.dropFragmentId, "BattleConfig.dropFragmentId");

    for (const auto& level : r.LevelConfigData().GetAll()) {
        const std::string where = "LevelConfig " + level->id;
        check.Monster(level->finalBossId, where + " finalBossId");
        check.Expect(r.LevelMapConfigData(), std::to_string(level->level), where + " level");
        const auto repeat = ParseSpawnIdRange(level->repeatSpawnConfig, level->id);
        const auto once = ParseSpawnIdRange(level->onceSpawnConfig, level->id);
        check.Expect(repeat && once, where + " has a malformed spawn range");
        if (!repeat || !once)
            continue;
        for (int k = repeat->first; k <= repeat->last; ++k) {
            check.Expect(r.MonsterRepeatSpawnConfigData(), std::to_string(k), where);
        }
        for (int k = once->first; k <= once->last; ++k) {
            check.Expect(r.MonsterOnceSpawnConfigData(), std::to_string(k), where);
        }
        // The first battle second needs a current repeat entry.
        const auto* first = r.MonsterRepeatSpawnConfigData().Get(std::to_string(repeat->first));
        check.Expect(first && first->spawnTime <= 0,
                     where + " first repeat entry starts later than 0");
    }

    for (const auto& entry : r.MonsterRepeatSpawnConfigData().GetAll()) {
        const std::string where = "MonsterRepeatSpawnConfig " + entry->id;
        check.Expect(!entry->monsterIds.empty(), where + " has no monsters");
        for (const auto& id : entry->monsterIds)
            check.Monster(id, where);
        check.Expect(
            entry->perSpawnRange.size() == 2 && entry->perSpawnRange[0] <= entry->perSpawnRange[1],
            where + " perSpawnRange is not [min, max]");
        check.Expect(entry->interval > 0, where + " interval is not positive");
    }

    for (const auto& entry : r.MonsterOnceSpawnConfigData().GetAll()) {
        const std::string where = "MonsterOnceSpawnConfig " + entry->id;
        if (entry->createType == MonsterOnceCreateType::Monster) {
            check.Expect(!entry->monsterIds.empty(), where + " has no monsters");
            for (const auto& id : entry->monsterIds)
                check.Monster(id, where);
        } else {
            check.Expect(!entry->itemIds.empty(), where + " has no items");
            for (const auto& id : entry->itemIds)
                check.Item(id, where);
        }
        if (entry->spawnType == MonsterOnceSpawnType::Formation) {
            check.Expect(!entry->formationConfig.empty(), where + " has no formation");
        }
    }

    for (const auto& monster : r.MonsterConfigData().GetAll()) {
        const std::string where = "MonsterConfig " + monster->id;
        for (const auto& id : monster->skillIdList)
            check.Skill(id, where);
        for (const auto& drop : monster->dropList)
            check.Item(drop.dropId, where);
    }

    for (const auto& item : r.BattleItemConfigData().GetAll()) {
        const std::string where = "BattleItemConfig " + item->id;
        if (item->type == BattleItemType::AddSkill)
            check.Skill(item->skillId, where);
        if (item->type == BattleItemType::BossDoor) {
            check.Expect(HasBossMap(r, item->bossMapId), where + " boss map " + item->bossMapId);
            check.Expect(r.MonsterOnceSpawnConfigData(), item->bossOnceCreateConfigId, where);
        }
        for (const auto& element : item->extraDropRandom.randomItemElementList) {
            if (!element.battleItemId.empty())
                check.Item(element.battleItemId, where);
        }
    }

    for (const auto& skill : r.SkillConfigData().GetAll()) {
        const std::string where = "SkillConfig " + skill->id;
        if (skill->skillSynthesis.canSynthesis) {
            check.Skill(skill->skillSynthesis.needSkillId, where);
            check.Skill(skill->skillSynthesis.resultSkillId, where);
            const auto* result = r.SkillConfigData().Get(skill->skillSynthesis.resultSkillId);
            check.Expect(!result || result->isSuper,
                         where + " merges into a skill that is not super");
        }
        if (skill->fireBulletCount > 0) {
            check.Expect(skill->damageRange.size() == 2, where + " damageRange is not [min, max]");
        }
    }

    for (const auto& hero : r.HeroConfigData().GetAll()) {
        check.Expect(!hero->skillIdList.empty(), "HeroConfig " + hero->id + " has no skill");
        for (const auto& id : hero->skillIdList)
            check.Skill(id, "HeroConfig " + hero->id);
    }

    for (const auto& task : r.TaskConfigData().GetAll()) {
        const std::string where = "TaskConfig " + task->id;
        const auto reward = [&](TaskRewardType type, const std::string& heroId,
                                const std::string& skillId) {
            if (type == TaskRewardType::Hero)
                check.Hero(heroId, where);
            if (type == TaskRewardType::Skill)
                check.Skill(skillId, where);
        };
        reward(task->rewardType, task->rewardHeroId, task->rewardSkillId);
        const auto anyOr = [](const std::string& id) { return id == "0"; };
        if (task->condition == TaskCondition::LifeTime && !anyOr(task->heroId))
            check.Hero(task->heroId, where);
        if ((task->condition == TaskCondition::AddSkill || task->condition == TaskCondition::SkillLv) &&
            !anyOr(task->skillId))
            check.Skill(task->skillId, where);
        if (task->condition == TaskCondition::KillBoss)
            check.Monster(task->bossId, where);
        if (task->hasFirstSpecialReward) {
            reward(task->firstSpecialRewardType, task->specialRewardHeroId,
                   task->specialRewardSkillId);
        }
    }

    const auto& room = *r.RoomActConfig();
    check.Hero(room.heroFreeId, "RoomActConfig.heroFreeId");
    check.Hero(room.hideHeroId, "RoomActConfig.hideHeroId");
    check.Hero(room.adHeroId, "RoomActConfig.adHeroId");
    check.Expect(r.PropConfigData(), room.ringId, "RoomActConfig.ringId");

    for (const auto& offer : r.SuperWeaponTestConfig()->itemConfigList) {
        check.Skill(offer.skillId, "SuperWeaponTestConfig");
        const auto* skill = r.SkillConfigData().Get(offer.skillId);
        check.Expect(!skill || skill->isSuper, "SuperWeaponTestConfig offers " + offer.skillId);
    }

    const auto& wakeUp = *r.HeroRandomWakeUpAttributeCommonConfig();
    for (const auto& element : wakeUp.randomAdditionCountConfig.randomList) {
        check.Expect(r.AttributeAdditionCountConfigData(), element.attributeAdditionId,
                     "HeroRandomWakeUpAttributeCommonConfig");
    }

    for (const auto& map : r.LevelMapConfigData().GetAll()) {
        check.Expect(!map->randomMapList.empty(), "LevelMapConfig " + map->id + " has no cells");
    }

    EXPECT_EQ(check.broken, std::vector<std::string>{});
}

// A hero that cannot be unlocked, or a free one, is a content slip.
TEST(ShippedConfig, EveryLockedHeroHasAWayToUnlock) {
    std::vector<std::string> broken;
    for (const auto& hero : Shipped().registry.HeroConfigData().GetAll()) {
        const bool locked = hero->initHeroState < HeroState::Unlock;
        if (locked && hero->unlockType == HeroUnlockType::Currency && hero->currencyCount.count <= 0)
            broken.push_back(hero->id + " is free");
        if (locked && hero->unlockType == HeroUnlockType::Share && hero->shareNeedTime <= 0)
            broken.push_back(hero->id + " has no share waiting time");
        if (locked && hero->unlockType == HeroUnlockType::None)
            broken.push_back(hero->id + " has no unlock way");
    }
    EXPECT_EQ(broken, std::vector<std::string>{});
}

// A hero with every slot filled must still be able to reroll, and legendary
// attributes must be in the pool for the probability-up offer to mean anything.
TEST(ShippedConfig, WakeUpPoolOutlastsTheSlotsAndHoldsLegendaryAttributes) {
    const auto& r = Shipped().registry;
    int candidates = 0;
    int legendary = 0;
    for (const auto& element : r.HeroRandomWakeUpAttributeCommonConfig()->randomAdditionCountConfig.randomList) {
        const auto* attribute = r.AttributeAdditionCountConfigData().Get(element.attributeAdditionId);
        if (attribute == nullptr || element.weight <= 0)
            continue;
        ++candidates;
        legendary += attribute->isSuper ? 1 : 0;
    }
    EXPECT_GT(candidates, Constant::HeroMaxWakeAttribute);
    EXPECT_GE(legendary, 2);
}

// Values the currency, prop and code rules cannot repair at run time.
TEST(ShippedConfig, CurrencyPropAndCodeRecordsAreUsable) {
    const auto& r = Shipped().registry;
    ASSERT_TRUE(r.MissingSingleKinds().empty());
    std::vector<std::string> broken;
    const auto expect = [&](bool condition, const std::string& what) {
        if (!condition)
            broken.push_back(what);
    };

    const auto& currency = *r.CurrencyConfig();
    expect(currency.shareMaxCount > 0, "CurrencyConfig.shareMaxCount is not positive");
    for (const auto& grant : currency.initCurrency) {
        expect(IsCurrency(grant.type) && grant.count > 0, "CurrencyConfig.initCurrency has a bad entry");
    }
    for (auto type : {CurrencyType::Coin, CurrencyType::Fragment, CurrencyType::RandomCoupon}) {
        expect(!currency.GetCurrencyName(type).empty() && !currency.GetCurrencyDesc(type).empty(),
               "CurrencyConfig has no name or description for currency " +
                   std::to_string(static_cast<int>(type)));
    }

    for (const auto& prop : r.PropConfigData().GetAll()) {
        const std::string where = "PropConfig " + prop->id;
        expect(!prop->costList.empty(), where + " has no level");
        for (int cost : prop->costList)
            expect(cost > 0, where + " has a price that is not positive");
        for (const auto& addition : prop->additionCountList) {
            expect(addition.lv >= 1 && addition.lv <= static_cast<int>(prop->costList.size()),
                   where + " has a modifier for a level it does not have");
        }
    }

    std::vector<std::string> seen;
    for (const auto& entry : r.ExchangeCodeConfig()->codeList) {
        const std::string where = "ExchangeCodeConfig " + entry.code;
        // Typed codes are trimmed and upper-cased before the lookup.
        const bool typeable = !entry.code.empty() && std::all_of(entry.code.begin(), entry.code.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        });
        expect(typeable, where + " cannot be typed: use upper-case letters and digits");
        expect(std::find(seen.begin(), seen.end(), entry.code) == seen.end(), where + " is authored twice");
        seen.push_back(entry.code);
        if (entry.rewardType == ExchangeCodeRewardType::Currency) {
            expect(IsCurrency(entry.rewardCurrencyCount.type) && entry.rewardCurrencyCount.count > 0,
                   where + " pays no currency");
        } else {
            expect(entry.rewardType == ExchangeCodeRewardType::HiddenHero, where + " has an unknown reward");
        }
    }

    EXPECT_EQ(broken, std::vector<std::string>{});
}

}  // namespace
}  // namespace wg
