#pragma once
// The hero's battle level and experience over one run.
#include <string>
#include <string_view>

#include "framework/CustomEvent.h"
#include "meta/HeroConfig.h"

namespace wg {

class PlayerData {
public:
    // Stores the id and looks the hero's record up; a missing one is logged
    // and leaves HeroConfig() null.
    void InitHero(std::string_view id);

    void AddExp(int v) { exp += v; }
    // Enough experience for the next level.
    bool CheckUpgrade() const { return exp >= GetUpgradeNeedExp(); }
    // Experience needed to go from `lv` to `lv` + 1.
    int GetUpgradeNeedExp() const;
    // One level; surplus experience carries over. Raises OnLvUp with the new level.
    void Upgrade();

    const wg::HeroConfig* HeroConfig() const { return heroConfig_; }

    std::string heroId;
    int lv = 1;
    int exp = 0;
    // The new level after each level-up; the hero listens.
    CustomEvent<int> OnLvUp;

private:
    // Non-owning: config records live, unchanged, for the whole process.
    const wg::HeroConfig* heroConfig_ = nullptr;
};

}  // namespace wg
