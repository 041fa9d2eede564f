#pragma once
// What lies on a map cell and may go with it: the battle items. The map lists
// each with the cell it was placed in, so that a recycled cell takes its
// auto-recycled pickups with it.
#include "engine/core/Vec2Int.h"
#include "engine/scene/Component.h"

namespace wg {

class MapPickup : public eng::Component {
public:
    // The cell under the pickup when it was placed.
    eng::Vec2Int MapCell() const { return mapCell_; }
    // Destroyed with its cell when the cell is recycled.
    virtual bool AutoRecycle() const = 0;

protected:
    eng::Vec2Int mapCell_;
};

}  // namespace wg
