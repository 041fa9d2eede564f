#pragma once
// A pickup lying on the battlefield. The map lists it with the cell it was
// placed in, so that a recycled cell takes its auto-recycled items with it.
#include <string_view>

#include "engine/core/Vec2Int.h"
#include "engine/scene/Component.h"
#include "entity/BattleItemConfig.h"

namespace wg {

class BattleItem : public eng::Component {
public:
    // Takes the item's kind (its config stays null for an unknown id) and
    // payout value, and the map cell under its current position (cell (0, 0)
    // when no map exists).
    void InitItem(std::string_view id, int value);

    const BattleItemConfig* ItemConfig() const { return itemConfig_; }
    int ItemValue() const { return itemValue_; }
    eng::Vec2Int MapCell() const { return mapCell_; }
    bool AutoRecycle() const { return itemConfig_ != nullptr && itemConfig_->autoRecycle; }

private:
    // Non-owning: config records live, unchanged, for the whole process.
    const BattleItemConfig* itemConfig_ = nullptr;
    int itemValue_ = 0;
    eng::Vec2Int mapCell_;
};

}  // namespace wg
