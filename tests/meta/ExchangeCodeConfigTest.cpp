/*
 * Checks that a code listed twice pays by its first entry, here 1000 and not 5.
 */
#include <gtest/gtest.h>

#include "meta/ExchangeCodeConfig.h"

namespace wg {
namespace {

TEST(ExchangeCodeConfig, FirstEntryOfACodeWinsAndUnknownCodesHaveNone) {
    ExchangeCodeConfig config;
    config.codeList = {{"HUANGYUAN", ExchangeCodeRewardType::Currency, {CurrencyType::Coin, 1000}},
                       {"HUANGYUAN", ExchangeCodeRewardType::Currency, {CurrencyType::Coin, 5}}};
    const auto* reward = config.GetCodeReward("HUANGYUAN");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardCurrencyCount.count, 1000);
    // The lookup is case-sensitive, so callers must upper-case typed text before they ask.
    EXPECT_EQ(config.GetCodeReward("huangyuan"), nullptr);
    EXPECT_EQ(config.GetCodeReward(""), nullptr);
}

}  // namespace
}  // namespace wg
