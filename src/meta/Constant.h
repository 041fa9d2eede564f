#pragma once
// Game-wide numbers shared by the lobby screens.
#include <string>

#include "types/CurrencyType.h"
#include "types/LevelDifficulty.h"

namespace wg::Constant {

inline constexpr int MaxSkillCount = 6;
inline constexpr int BottomBtnCount = 5;
inline constexpr int HeroMaxWakeAttribute = 6;

inline constexpr CurrencyCount WakeUpCurrencyCount{CurrencyType::Fragment, 25};
inline constexpr CurrencyCount WakeUpResetCoinCurrencyCount{CurrencyType::Coin, 500};
inline constexpr CurrencyCount WakeUpResetFragmentCurrencyCount{CurrencyType::Fragment, 3};
inline constexpr CurrencyCount WakeUpAppraiseCurrencyCount{CurrencyType::Fragment, 10};

// "普通" or "困难"; empty for a value that is neither.
std::string GetDifficultyStr(LevelDifficulty difficulty);

}  // namespace wg::Constant
