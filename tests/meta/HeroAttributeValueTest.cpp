/*
 * Checks the text GetLobbyAttributeValue returns for a hero attribute, given a base of 150 and a
 * callback that supplies addition totals. A case lists its totals in a map; the test wraps that
 * map in a lambda, so no config or save is involved, and compares the returned string exactly.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/CaseName.h"

#include "meta/HeroAttributeValue.h"

namespace {

using ::test::PrintTo;
using wg::AdditionType;
using wg::HeroAttributeType;

struct SheetCase {
    const char* name;
    HeroAttributeType type;
    std::map<AdditionType, float> totals;
    std::string expected;
};

class LobbyAttributeValueTest : public testing::TestWithParam<SheetCase> {};

TEST_P(LobbyAttributeValueTest, LineShowsThePropTotalInItsForm) {
    const auto& c = GetParam();
    const auto total = [&](AdditionType type) {
        const auto it = c.totals.find(type);
        // An addition missing from the case counts as 0, so a case names just the totals it needs;
        // MaxHp with {} stays at the base, "150".
        return it == c.totals.end() ? 0.0f : it->second;
    };
    EXPECT_EQ(wg::GetLobbyAttributeValue(c.type, 150, total), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LobbyAttributeValueTest,
    testing::Values(
        SheetCase{"MaxHpWithoutProps", HeroAttributeType::MaxHp, {}, "150"},
        SheetCase{
            "MaxHpFloatNoiseDoesNotAddAPoint", HeroAttributeType::MaxHp, {{AdditionType::MaxHpUpPercent, 0.1f}}, "165"},
        SheetCase{"MaxHpRoundsUp", HeroAttributeType::MaxHp, {{AdditionType::MaxHpUpPercent, 0.105f}}, "166"},
        SheetCase{"HpRecoveryRoundsUp",
                  HeroAttributeType::HpRecovery,
                  {{AdditionType::HpRecoveryUp, 3}, {AdditionType::HpRecoveryUpPercent, 0.5f}},
                  "5"},
        SheetCase{"PercentWithOneDecimal", HeroAttributeType::Atk, {{AdditionType::AtkUpPercent, 0.125f}}, "12.5%"},
        SheetCase{"PercentOfNothing", HeroAttributeType::CD, {}, "0.0%"},
        SheetCase{"MoveSpeedIsAPercent",
                  HeroAttributeType::MoveSpeed,
                  {{AdditionType::HeroMoveSpeedUpPercent, 0.05f}},
                  "5.0%"},
        SheetCase{"NumberInShortestForm", HeroAttributeType::DamageDown, {{AdditionType::DamageDown, 2.5f}}, "2.5"},
        SheetCase{
            "WholeNumberWithoutDecimals", HeroAttributeType::ReviveCount, {{AdditionType::ReviveCountUp, 1}}, "1"},
        SheetCase{"NoneReadsZero", HeroAttributeType::None, {{AdditionType::AtkUpPercent, 1}}, "0"},
        SheetCase{"UnknownTypeReadsZero", static_cast<HeroAttributeType>(42), {}, "0"}),
    test::kCaseName);

}  // namespace
