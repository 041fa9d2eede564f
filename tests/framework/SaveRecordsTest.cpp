/*
 * Pins the JSON form of ten save records: the names and order of their keys, the file each is
 * stored in, an unchanged round trip of a played account's file, and the default taken for a key
 * that an older file lacks. A row of kCases is built by Case<Record>, which hides the record type
 * behind two callbacks, so the test bodies handle only Json and text. GoogleTest runs the four
 * tests once for each row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/BattleData.h"
#include "engine/json/Json.h"
#include "meta/CommonData.h"
#include "meta/ExchangeCodeDataStore.h"
#include "meta/HeroDataStore.h"
#include "meta/InventoryStore.h"
#include "meta/LevelStoreData.h"
#include "meta/PropDataStore.h"
#include "meta/TaskDataStore.h"
#include "platform/ShareDataStore.h"
#include "skill/SkillDataStore.h"
#include "support/CaseName.h"

namespace {

using eng::json::Json;
using ::test::PrintTo;

// One row of the table. It holds plain data and type-erased callbacks, so records of unrelated
// types fit into the same array.
struct SaveRecordCase {
    std::string name;
    // Taken from the constant in the game's code, while fileName is written out by hand. Comparing
    // the two catches a constant that was changed by mistake.
    std::string_view storeKey;
    std::string_view fileName;
    std::vector<std::string> keys;  // top-level keys of the file, in order
    // A played account's file, with nested entries; in the writer's own form.
    std::string playedFile;
    // A key an older build did not write, and the JSON text of its default.
    std::string missingKey;
    // Parsed as JSON, so a string default needs its own quotes: the empty string is written as two
    // quote characters, not as empty text. It should differ from the value in playedFile, or the
    // test could not tell the default from the old value.
    std::string missingDefault;
    // Serialises a default-constructed record, which shows the keys a new account's file would
    // have.
    std::function<Json()> writeNew;
    // Reads a file into a fresh record and writes that record back out. The flag receives the
    // reader's verdict, so a caller can tell a full read from one with type errors.
    std::function<Json(const Json&, bool& clean)> loadAndWrite;

    // Found by argument-dependent lookup, so a failing row is reported by its name and not by the
    // bytes of its strings and callbacks.
    friend void PrintTo(const SaveRecordCase& c, std::ostream* os) { *os << c.name; }
};

// Record appears in no parameter and so cannot be deduced; each row has to name it explicitly.
template <class Record>
SaveRecordCase Case(std::string name, std::string_view storeKey, std::string_view fileName,
                    std::vector<std::string> keys, std::string playedFile, std::string missingKey,
                    std::string missingDefault) {
    // Aggregate initialisation fills the members by position, so a field added to SaveRecordCase
    // needs its value at the same place here. The second lambda captures fileName as a view, which
    // stays valid because the rows pass string literals.
    return {std::move(name),
            storeKey,
            fileName,
            std::move(keys),
            std::move(playedFile),
            std::move(missingKey),
            std::move(missingDefault),
            [] { return eng::json::ToJson(Record{}); },
            [fileName](const Json& file, bool& clean) {
                // Starts from the defaults, so a key absent from the file keeps the value the
                // record was constructed with.
                Record record;
                eng::json::ReadContext ctx{std::string(fileName)};
                clean = eng::json::FromJson(file, record, ctx);
                return eng::json::ToJson(record);
            }};
}

Json ParseOrDie(const std::string& text) {
    auto json = eng::json::Parse(text);
    // A non-fatal check, because GoogleTest's ASSERT macros need a function returning void. Text
    // that does not parse is therefore reported and the test goes on with an empty Json.
    EXPECT_TRUE(json) << text;
    return json.value_or(Json());
}

class SaveRecords : public testing::TestWithParam<SaveRecordCase> {
protected:
    Json Load(const Json& file) const {
        bool clean = false;
        Json written = GetParam().loadAndWrite(file, clean);
        // Checked here so that both loading tests fail on a type error even if the text written
        // back happens to match.
        EXPECT_TRUE(clean) << "type errors reading " << eng::json::Dump(file);
        return written;
    }
};

TEST_P(SaveRecords, NewRecordWritesTheFileKeysInOrder) {
    const Json written = GetParam().writeNew();
    std::vector<std::string> keys;
    // Collected in the order the object yields them and compared as a list, so adding, removing,
    // renaming or moving a reflected field fails until the row is updated.
    for (const auto& item : written.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, GetParam().keys);
}

// The store key becomes the file name on disk, so a changed key would leave players' existing
// saves unread.
TEST_P(SaveRecords, StoreKeyIsTheFileName) { EXPECT_EQ(GetParam().storeKey, GetParam().fileName); }

TEST_P(SaveRecords, PlayedFileLoadsAndWritesBackUnchanged) {
    const Json file = ParseOrDie(GetParam().playedFile);
    // A comparison of text, not of values, so playedFile must be in the compact form that Dump
    // writes, with its keys in the record's order.
    EXPECT_EQ(eng::json::Dump(Load(file)), GetParam().playedFile);
}

TEST_P(SaveRecords, FileFromAnOlderBuildTakesTheDefaultForTheMissingKey) {
    const SaveRecordCase& c = GetParam();
    Json older = ParseOrDie(c.playedFile);
    // erase returns how many keys it removed, so a misspelled missingKey is named here instead of
    // surfacing later as an odd mismatch.
    ASSERT_EQ(older.erase(c.missingKey), 1u) << c.missingKey;

    Json expected = ParseOrDie(c.playedFile);
    // The key is already present, so assigning changes its value without moving it, and the dumps
    // can be compared as text. For BattleData, battleStatus is 3 in the played file; with the key
    // removed it must be written back as 1.
    expected[c.missingKey] = ParseOrDie(c.missingDefault);
    EXPECT_EQ(eng::json::Dump(Load(older)), eng::json::Dump(expected));
}

// Times above 2^31 catch a Unix-seconds field narrowed to 32 bits.
const SaveRecordCase kCases[] = {
    Case<wg::BattleData>("BattleData", wg::BattleDataStoreKey, "ResumeBattleData",
                         {"heroId", "levelId", "battleStatus", "battleTime", "coin", "fragmentCount", "hitEnemyCount",
                          "recoveryHpCount", "isKillFinalBoss", "hasWatchAdRelive", "hasUseSuperRelive",
                          "weaponHurtList", "heroHp", "heroLv", "heroExp", "skillList"},
                         R"({"heroId":"3","levelId":"2","battleStatus":3,"battleTime":754,"coin":120,)"
                         R"("fragmentCount":4,"hitEnemyCount":980,"recoveryHpCount":35,"isKillFinalBoss":true,)"
                         R"("hasWatchAdRelive":true,"hasUseSuperRelive":false,"weaponHurtList":[)"
                         R"({"skillId":"101","startTime":0,"endTime":600,"endLv":5,"hurtValue":40210},)"
                         R"({"skillId":"104","startTime":90,"endTime":0,"endLv":0,"hurtValue":812}],)"
                         R"("heroHp":88,"heroLv":17,"heroExp":42,)"
                         R"("skillList":[{"skillId":"104","lv":3},{"skillId":"205","lv":2}]})",
                         "battleStatus", "1"),
    Case<wg::CommonData>("CommonData", wg::CommonDataStoreKey, "CommonData",
                         {"coinLimitRewardTimeCount",
                          "fragmentLimitRewardTimeCount",
                          "couponLimitRewardTimeCount",
                          "battleCount",
                          "needCheckBattleCount",
                          "couponCanReceive",
                          "couponCanReceive2",
                          "couponCanReceive3",
                          "saveDesktopReward",
                          "coinCanReceive",
                          "heroFreeFirstShowTime",
                          "couponShowTime",
                          "couponReceiveTime",
                          "couponShowTime2",
                          "couponReceiveTime2",
                          "couponShowTime3",
                          "couponReceiveTime3",
                          "wakeUpHeroShowTime",
                          "ringFreeReceive",
                          "ringFreeShowTime",
                          "coinShowTime",
                          "coinReceiveTime",
                          "useDoubleSpeedTip",
                          "superWeaponMergeTip",
                          "wakeUpFragmentTipCount",
                          "useSuperRelifeCount",
                          "idleRewardTime"},
                         R"({"coinLimitRewardTimeCount":{"time":4102444800,"count":2},)"
                         R"("fragmentLimitRewardTimeCount":{"time":0,"count":0},)"
                         R"("couponLimitRewardTimeCount":{"time":4102441200,"count":1},)"
                         R"("battleCount":12,"needCheckBattleCount":true,"couponCanReceive":true,)"
                         R"("couponCanReceive2":false,"couponCanReceive3":true,"saveDesktopReward":true,)"
                         R"("coinCanReceive":false,"heroFreeFirstShowTime":4102400000,)"
                         R"("couponShowTime":4102400001,"couponReceiveTime":4102400002,)"
                         R"("couponShowTime2":4102400003,"couponReceiveTime2":4102400004,)"
                         R"("couponShowTime3":4102400005,"couponReceiveTime3":4102400006,)"
                         R"("wakeUpHeroShowTime":4102400007,"ringFreeReceive":false,)"
                         R"("ringFreeShowTime":4102400008,"coinShowTime":4102400009,)"
                         R"("coinReceiveTime":4102400010,"useDoubleSpeedTip":true,"superWeaponMergeTip":false,)"
                         R"("wakeUpFragmentTipCount":2,"useSuperRelifeCount":1,"idleRewardTime":4102400011})",
                         "idleRewardTime", "0"),
    Case<wg::ExchangeCodeDataStore>("ExchangeCodeDataStore", wg::ExchangeCodeDataStoreKey, "ExchangeCodeData",
                                    {"usedCodeList"}, R"({"usedCodeList":["VIP888","HERO2024"]})", "usedCodeList",
                                    "[]"),
    Case<wg::HeroDataStore>("HeroDataStore", wg::HeroDataStoreKey, "HeroData",
                            {"dataList", "probabilityUpCount", "randomCount", "useFirstProbabilityUp",
                             "showProbabilityUpBtn", "lastBattleHeroId"},
                            R"({"dataList":[{"id":"1","state":2,"findHeroTime":0,"wakeUpAttributeList":[]},)"
                            R"({"id":"4","state":3,"findHeroTime":4102444800,"wakeUpAttributeList":["11","7"]}],)"
                            R"("probabilityUpCount":3,"randomCount":8,"useFirstProbabilityUp":true,)"
                            R"("showProbabilityUpBtn":false,"lastBattleHeroId":"4"})",
                            "lastBattleHeroId", R"("")"),
    Case<wg::InventoryStore>("InventoryStore", wg::InventoryStoreKey, "InventoryData", {"firstInit", "dataList"},
                             R"({"firstInit":true,"dataList":[{"type":1,"count":1500},)"
                             R"({"type":3,"count":2}]})",
                             "firstInit", "false"),
    Case<wg::LevelStoreData>("LevelStoreData", wg::LevelDataStoreKey, "LevelStoreData", {"levelStoreList"},
                             R"({"levelStoreList":[{"levelId":"1","isUnlock":true,"killBossCount":2,)"
                             R"("maxLifeTime":1820},)"
                             R"({"levelId":"2","isUnlock":false,"killBossCount":0,"maxLifeTime":0}]})",
                             "levelStoreList", "[]"),
    Case<wg::PropDataStore>("PropDataStore", wg::PropDataStoreKey, "PropData",
                            {"dataList", "totalCoin", "upgradeCounts"},
                            R"({"dataList":[{"id":"1","lv":4},{"id":"3","lv":1}],)"
                            R"("totalCoin":2300,"upgradeCounts":5})",
                            "upgradeCounts", "0"),
    Case<wg::ShareDataStore>(
        "ShareDataStore", wg::ShareDataStoreKey, "ShareData", {"shareCount", "shareVideoCount", "lastShareTime"},
        R"({"shareCount":2,"shareVideoCount":1,"lastShareTime":4102444800})", "lastShareTime", "0"),
    Case<wg::SkillDataStore>("SkillDataStore", wg::SkillDataStoreKey, "SkillData", {"dataList"},
                             R"({"dataList":[{"id":"101","hasPick":true,"isUnlock":true},)"
                             R"({"id":"301","hasPick":false,"isUnlock":false}]})",
                             "dataList", "[]"),
    Case<wg::TaskDataStore>("TaskDataStore", wg::TaskDataStoreKey, "TaskData",
                            {"taskDataList", "lastRefreshDailyTaskTime"},
                            R"({"taskDataList":[{"id":"1001","state":2,"count":5,"receiveCount":1},)"
                            R"({"id":"2003","state":1,"count":3,"receiveCount":0}],)"
                            R"("lastRefreshDailyTaskTime":4102444800})",
                            "lastRefreshDailyTaskTime", "0"),
};

// GoogleTest requires the names within a suite to be unique, so a new row needs a name that no
// other row uses.
INSTANTIATE_TEST_SUITE_P(AllFiles, SaveRecords, testing::ValuesIn(kCases), test::kCaseName);

}  // namespace
