/*
 * Covers ConfigRegistry from a single record up to the end of loading. A kind must first be handed
 * in through AddGameConfigKinds. Dispatch then puts one record into that kind's slot or table, the
 * document calls unpack a file's records and dispatch them in turn, and OnAllConfigLoaded reports
 * absent single kinds and runs the waiting callbacks. Each test builds its own registry, and many
 * capture the log, because a rejected record or document shows itself only there and in what was
 * not stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameConfigKinds.h"
#include "battle/BattleConfig.h"
#include "battle/MonsterConfig.h"
#include "config/ConfigKinds.h"
#include "config/ConfigRegistry.h"
#include "skill/AdditionDescConfig.h"
#include "support/CaseName.h"
#include "types/AdditionCount.h"

namespace wg {
namespace {

using eng::json::Json;
using ::test::PrintTo;

// Returns a value, so it cannot use ASSERT. A malformed literal marks the test as failed and
// yields a null Json, with which the test carries on.
Json ParseOrDie(std::string_view text) {
    auto json = eng::json::Parse(text);
    EXPECT_TRUE(json) << text;
    return json.value_or(Json());
}

// --- loaded callbacks ---

TEST(ConfigLoadedCallbacks, RegisteredAfterLoadingRunsInsideTheCall) {
    ConfigRegistry registry;
    // No kinds were added and nothing was dispatched, yet the call still counts as the end of
    // loading.
    registry.OnAllConfigLoaded();
    int runs = 0;
    registry.AddAllConfigLoadedCb([&] { ++runs; });
    EXPECT_EQ(runs, 1);
}

TEST(ConfigLoadedCallbacks, RegisteredBeforeLoadingRunInOrderExactlyOnce) {
    eng::LogCapture log;
    ConfigRegistry registry;
    std::vector<std::string> runs;
    registry.AddAllConfigLoadedCb([&] { runs.push_back("InitInventory"); });
    registry.AddAllConfigLoadedCb([&] { runs.push_back("InitTaskData"); });
    registry.AddAllConfigLoadedCb([&] { runs.push_back("InitHeroData"); });
    EXPECT_TRUE(runs.empty());

    registry.OnAllConfigLoaded();
    // The repeated call must not run the callbacks again, or the list below would hold six entries
    // instead of three.
    registry.OnAllConfigLoaded();

    EXPECT_EQ(runs, (std::vector<std::string>{"InitInventory", "InitTaskData", "InitHeroData"}));
    EXPECT_TRUE(registry.AllConfigLoaded());
    EXPECT_TRUE(log.Contains("All Config Loaded"));
}

TEST(ConfigLoadedCallbacks, CallbackRegisteredByALoadedCallbackRunsAtOnce) {
    ConfigRegistry registry;
    std::vector<std::string> runs;
    // This callback registers another while the registry is still running its callbacks. Loading
    // must already count as finished at that point, so that "nested" runs inside the inner call
    // and lands before "second". Marking it finished only after the last callback would leave
    // "nested" waiting.
    registry.AddAllConfigLoadedCb([&] {
        runs.push_back("first");
        registry.AddAllConfigLoadedCb([&] { runs.push_back("nested"); });
    });
    registry.AddAllConfigLoadedCb([&] { runs.push_back("second"); });
    registry.OnAllConfigLoaded();
    EXPECT_EQ(runs, (std::vector<std::string>{"first", "nested", "second"}));
}

// --- dispatch ---

class ConfigDispatchByKind : public testing::TestWithParam<test::ConfigKind> {};

TEST_P(ConfigDispatchByKind, RecordLandsInItsOwnSlotOrTableOnly) {
    eng::LogCapture log;
    ConfigRegistry registry;
    AddGameConfigKinds(registry);
    // One record serves both shapes: a table kind needs the id as its key, while a single kind has
    // no such field and must ignore it without a warning.
    registry.Dispatch(GetParam().name, ParseOrDie(R"({"id":"7"})"), "test");
    for (const auto& kind : test::AllConfigKinds()) {
        // For the MonsterConfig parameter this expects 1 in the MonsterConfig row and 0 in every
        // other row, so a record stored under two kinds is caught as well.
        EXPECT_EQ(kind.stored(registry), kind.name == GetParam().name ? 1u : 0u) << kind.name;
    }
    EXPECT_TRUE(log.Messages(eng::LogLevel::Warning).empty());
}

INSTANTIATE_TEST_SUITE_P(AllKinds, ConfigDispatchByKind, testing::ValuesIn(test::AllConfigKinds()), ::test::kCaseName);

// The registry knows only the kinds it was handed: a reader of any other kind
// (or of a kind in the other shape) would silently see nothing.
TEST(ConfigKindsDeathTest, ReadingAKindNotHandedInIsAProgrammingError) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are compiled out";
#else
    ConfigRegistry bare;
    EXPECT_DEATH(bare.Table<MonsterConfig>(), "config kind not added");
    ConfigRegistry game;
    AddGameConfigKinds(game);
    // MonsterConfig was handed in as a table, so asking for it as a single record is the mismatch.
    EXPECT_DEATH(game.Single<MonsterConfig>(), "read as the other shape");
#endif
}

TEST(ConfigDispatch, TableRecordIsStoredUnderItsId) {
    ConfigRegistry registry;
    AddGameConfigKinds(registry);
    registry.Dispatch("MonsterConfig", ParseOrDie(R"({"id":"3","monsterName":"铁甲巨蜥","hp":60})"), "test");
    const auto* monster = registry.Table<MonsterConfig>().Get("3");
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->monsterName, "铁甲巨蜥");
    EXPECT_EQ(monster->hp, 60);
}

TEST(ConfigDispatch, LaterSingleRecordReplacesTheSlot) {
    ConfigRegistry registry;
    AddGameConfigKinds(registry);
    registry.Dispatch("BattleConfig", ParseOrDie(R"({"chestCoin":100})"), "test");
    registry.Dispatch("BattleConfig", ParseOrDie(R"({"chestCoin":250})"), "test");
    ASSERT_NE(registry.Single<BattleConfig>(), nullptr);
    EXPECT_EQ(registry.Single<BattleConfig>()->chestCoin, 250);
}

TEST(ConfigDispatch, AdditionDescriptionsAreLookedUpRightAfterLoading) {
    ConfigRegistry registry;
    AddGameConfigKinds(registry);
    registry.Dispatch("AdditionDescConfig", ParseOrDie(R"({"typeDescList":[{"type":2,"desc":"攻击力倍率+{0}"}]})"),
                      "test");
    ASSERT_NE(registry.Single<AdditionDescConfig>(), nullptr);
    // The entry authored with type 2 is the one found for AtkUpPercent. Its {0} is replaced by the
    // value as it stands, so 0.1 appears as "0.1" and not as 10.
    const AdditionCount addition{1, AdditionType::AtkUpPercent, 0.1f};
    EXPECT_EQ(addition.GetDesc(*registry.Single<AdditionDescConfig>()), "攻击力倍率+0.1");
}

struct SkippedRecordCase {
    const char* name;
    const char* kind;
    const char* record;
};

class ConfigDispatchSkips : public testing::TestWithParam<SkippedRecordCase> {};

// A null record, an empty object and a kind the registry was not given are all passed over in
// silence. The last differs from loading a whole document, where an unknown kind is reported.
TEST_P(ConfigDispatchSkips, WithoutStoringOrLogging) {
    eng::LogCapture log;
    ConfigRegistry registry;
    AddGameConfigKinds(registry);
    registry.Dispatch(GetParam().kind, ParseOrDie(GetParam().record), "test");
    for (const auto& kind : test::AllConfigKinds()) EXPECT_EQ(kind.stored(registry), 0u) << kind.name;
    EXPECT_TRUE(log.Messages().empty()) << testing::PrintToString(log.Messages());
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfigDispatchSkips,
                         testing::Values(SkippedRecordCase{"NullRecord", "MonsterConfig", "null"},
                                         SkippedRecordCase{"EmptyObject", "BattleConfig", "{}"},
                                         SkippedRecordCase{"UnlistedKind", "HpColorConfig", R"({"id":"1"})"}),
                         ::test::kCaseName);

TEST(ConfigDispatch, RecordThatIsNotAnObjectIsReportedAndNotStored) {
    eng::LogCapture log;
    ConfigRegistry registry;
    AddGameConfigKinds(registry);
    // The last argument says where the record came from, and the log must repeat it so that the
    // faulty entry can be found. Unlike null or {}, an array with content is treated as an error.
    registry.Dispatch("BattleConfig", ParseOrDie("[1,2]"), "BattleConfig.json records[0]");
    EXPECT_EQ(registry.Single<BattleConfig>(), nullptr);
    EXPECT_TRUE(log.Contains("BattleConfig.json records[0]"));
}

// --- documents ---

TEST(ConfigDocument, RecordsAreDispatchedInDocumentOrder) {
    ConfigRegistry registry;
    AddGameConfigKinds(registry);
    // The ids are picked so that any sorting shows: as text they would come out 1, 10, 2, and as
    // numbers 1, 2, 10.
    registry.DispatchDocument(ParseOrDie(R"({"kind":"MonsterConfig","records":[{"id":"2"},{"id":"10"},{"id":"1"}]})"),
                              "MonsterConfig.json");
    std::vector<std::string> ids;
    for (const auto& monster : registry.Table<MonsterConfig>().GetAll()) ids.push_back(monster->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"2", "10", "1"}));
}

TEST(ConfigDocument, FieldErrorNamesTheFileRecordAndField) {
    eng::LogCapture log;
    ConfigRegistry registry;
    AddGameConfigKinds(registry);
    // The index in the message counts from zero, so the second record is records[1]. A field of
    // the wrong type costs only that field: record 2 is still stored, with hp left at 0.
    registry.DispatchDocument(ParseOrDie(R"({"kind":"MonsterConfig","records":[{"id":"1"},{"id":"2","hp":"many"}]})"),
                              "MonsterConfig.json");
    EXPECT_TRUE(log.Contains("MonsterConfig.json records[1] hp")) << testing::PrintToString(log.Messages());
    ASSERT_NE(registry.Table<MonsterConfig>().Get("2"), nullptr);
    EXPECT_EQ(registry.Table<MonsterConfig>().Get("2")->hp, 0);
}

struct BadDocumentCase {
    const char* name;
    const char* document;
    const char* message;
};

class ConfigBadDocument : public testing::TestWithParam<BadDocumentCase> {};

TEST_P(ConfigBadDocument, IsReportedWithItsFileName) {
    eng::LogCapture log;
    ConfigRegistry registry;
    AddGameConfigKinds(registry);
    registry.DispatchDocumentText(GetParam().document, "Monster.json");
    // The whole log is compared, so a document must produce exactly one message, for the first
    // problem met, with no follow-up errors.
    EXPECT_EQ(log.Messages(), std::vector<std::string>{GetParam().message});
    EXPECT_TRUE(registry.Table<MonsterConfig>().GetAll().empty());
}

// NotJson breaks off after a complete record, which must not be stored either. A document that is
// no object and one whose kind is not text give the same message as a missing kind.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigBadDocument,
    testing::Values(
        BadDocumentCase{"NotJson", R"({"kind":"MonsterConfig","records":[{"id":"1"})",
                        "配置文件不是有效的 JSON Monster.json"},
        BadDocumentCase{"NotAnObject", R"([{"id":"1"}])", "配置文件缺少 kind Monster.json"},
        BadDocumentCase{"NoKind", R"({"records":[{"id":"1"}]})", "配置文件缺少 kind Monster.json"},
        BadDocumentCase{"KindNotText", R"({"kind":12,"records":[{"id":"1"}]})", "配置文件缺少 kind Monster.json"},
        BadDocumentCase{"NoRecords", R"({"kind":"MonsterConfig"})", "配置文件缺少 records 数组 Monster.json"},
        BadDocumentCase{"RecordsNotAList", R"({"kind":"MonsterConfig","records":{"id":"1"}})",
                        "配置文件缺少 records 数组 Monster.json"},
        BadDocumentCase{"UnknownKind", R"({"kind":"MonstreConfig","records":[{"id":"1"}]})",
                        "配置文件的 kind 未知 MonstreConfig: Monster.json"}),
    ::test::kCaseName);

// --- missing single kinds ---

TEST(ConfigMissingKinds, EachMissingSingleKindIsReportedOnceAtTheEndOfLoading) {
    eng::LogCapture log;
    ConfigRegistry registry;
    AddGameConfigKinds(registry);
    registry.Dispatch("BattleConfig", ParseOrDie(R"({"chestCoin":100})"), "test");
    registry.Dispatch("CurrencyConfig", ParseOrDie(R"({"shareMaxCount":3})"), "test");
    // Absent kinds are not reported while records are still arriving, since a later file could
    // supply them.
    EXPECT_TRUE(log.Messages().empty());

    registry.OnAllConfigLoaded();

    // Lists the single kinds not dispatched above, in the order they must be reported. Empty
    // tables, such as MonsterConfig here, are not errors.
    const std::vector<std::string> expected{"缺少配置 HeroExpConfig",
                                            "缺少配置 AdditionDescConfig",
                                            "缺少配置 HeroRandomWakeUpAttributeCommonConfig",
                                            "缺少配置 LobbyAudioConfig",
                                            "缺少配置 ExchangeCodeConfig",
                                            "缺少配置 RoomActConfig",
                                            "缺少配置 SuperWeaponTestConfig"};
    EXPECT_EQ(log.Messages(eng::LogLevel::Error), expected);
}

}  // namespace
}  // namespace wg
