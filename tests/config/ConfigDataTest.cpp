/*
 * Checks that ConfigData finds records by id while keeping the order in which ids were first
 * added. Each test starts from a fresh table holding 1, 2 and 3, then looks up or adds records and
 * compares the ids met by walking GetAll.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/MonsterConfig.h"
#include "config/ConfigData.h"

namespace wg {
namespace {

MonsterConfig Monster(std::string id, int hp) {
    MonsterConfig config;
    config.id = std::move(id);
    config.hp = hp;
    return config;
}

std::vector<std::string> IdsInOrder(const ConfigData<MonsterConfig>& data) {
    std::vector<std::string> ids;
    for (const auto& record : data.GetAll()) ids.push_back(record->id);
    return ids;
}

class ConfigDataTest : public testing::Test {
protected:
    ConfigDataTest() {
        monsters.Add("1", Monster("1", 10));
        monsters.Add("2", Monster("2", 20));
        monsters.Add("3", Monster("3", 30));
    }

    ConfigData<MonsterConfig> monsters;
};

TEST_F(ConfigDataTest, GetOfNeverAddedOrEmptyIdIsEmpty) {
    EXPECT_EQ(monsters.Get("4"), nullptr);
    EXPECT_EQ(monsters.Get(""), nullptr);
    // Asserted, since the next line dereferences the result and would crash on null.
    ASSERT_NE(monsters.Get("2"), nullptr);
    EXPECT_EQ(monsters.Get("2")->hp, 20);
}

TEST_F(ConfigDataTest, EmptyIdIsRefusedWithTheKindName) {
    eng::LogCapture log;
    monsters.Add("", Monster("", 99));
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"MonsterConfig 存在 id 为空"});
    EXPECT_EQ(IdsInOrder(monsters), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(monsters.Get(""), nullptr);
}

TEST_F(ConfigDataTest, SameIdReplacesTheRecordAndKeepsItsPlace) {
    // Id 2 already sits second. Erasing and appending it would yield 1, 3, 2 and fail the order
    // check.
    monsters.Add("2", Monster("2", 200));
    EXPECT_EQ(monsters.Get("2")->hp, 200);
    EXPECT_EQ(IdsInOrder(monsters), (std::vector<std::string>{"1", "2", "3"}));
}

}  // namespace
}  // namespace wg
