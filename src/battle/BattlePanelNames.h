#pragma once
// The battle run's own panels.
#include <string>
#include <string_view>

namespace wg {

inline constexpr std::string_view kChestPanel = "ChestUI_Panel";
inline constexpr std::string_view kGameOverPanel = "GameOver_Panel";
inline constexpr std::string_view kResultPanel = "Result_Panel";
// The black cover of the boss door.
inline constexpr std::string_view kBlackPanel = "Black_Panel";
// The start-of-battle offers: the super weapon trial for new accounts, else the ring offer.
inline constexpr std::string_view kSuperWeaponTestPanel = "SuperWeaponTest_Panel";
inline constexpr std::string_view kLoopAdPanel = "LoopAD_Panel";
inline constexpr std::string_view kBossTipPanel = "BoosTip_Panel";
inline constexpr std::string_view kLvUpPanel = "LvUp_Panel";
inline constexpr std::string_view kSuperReliefPanel = "SuperRelife_Panel";
inline constexpr std::string_view kSuperWeaponTipPanel = "SuperWeaponTip";
// The list of weapons that merge, opened from the HUD, the pause sheet and the level-up offer.
inline constexpr std::string_view kCombinListPanel = "CombinListOpen_Panel";

// The argument of the boss tip panel.
struct BossTipData {
    bool showBossTime = false;
    std::string monsterId;
    std::string levelId;
};

}  // namespace wg
