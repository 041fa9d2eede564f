#pragma once
// What the map reads from, and lays its cells into, the battle world around
// it. The battle scene provides it; tests build a small one.
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace wg {

class IMapWorld {
public:
    virtual ~IMapWorld() = default;

    // Parent of the cells, drawn under everything.
    virtual eng::GameObject& BackgroundLayer() = 0;
    // Parent of each cell's objects, so they are drawn and sorted with the entities.
    virtual eng::GameObject& EntityLayer() = 0;
    virtual eng::Vec3 HeroPosition() const = 0;
    // The camera's world rectangle.
    virtual eng::Rect CameraBound() const = 0;
    // The map follows the hero only while the run is in play.
    virtual bool IsInPlay() const = 0;
    // The background grid's tile size and the camera's clear colour of the level.
    virtual void SetGroundLook(eng::Vec3 gridSize, eng::Color clearColor) = 0;

protected:
    IMapWorld() = default;
    IMapWorld(const IMapWorld&) = default;
    IMapWorld& operator=(const IMapWorld&) = default;
};

}  // namespace wg
