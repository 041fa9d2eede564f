#pragma once
// A pickup lying on the battlefield, listed by the map with its cell.
#include <string_view>

#include "battle/BattleItemConfig.h"
#include "battle/MapPickup.h"

namespace wg {

class BattleItem : public MapPickup {
public:
    // Takes the item's kind (its config stays null for an unknown id) and
    // payout value, and the map cell under its current position (cell (0, 0)
    // when no map exists).
    void InitItem(std::string_view id, int value);

    const BattleItemConfig* ItemConfig() const { return itemConfig_; }
    int ItemValue() const { return itemValue_; }
    bool AutoRecycle() const override { return itemConfig_ != nullptr && itemConfig_->autoRecycle; }

private:
    // Non-owning: config records live, unchanged, for the whole process.
    const BattleItemConfig* itemConfig_ = nullptr;
    int itemValue_ = 0;
};

}  // namespace wg
