/*
 * Turns the node's authored rectangle into one crowd obstacle and keeps its id while the component
 * is enabled. OnEnable and Start both go through Register, which does nothing once an obstacle
 * exists, and OnDisable gives the obstacle back.
 */
#include "entity/StaticEntity.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "entity/IEnemyWorld.h"

namespace wg {

std::array<eng::Vec3, 4> StaticEntity::LocalOutline() const {
    const eng::Vec3 half(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, 0.0f);
    const eng::Vec3 offset(center.x, center.y, 0.0f);
    constexpr std::array<eng::Vec3, 4> corners{eng::Vec3(1, -1), eng::Vec3(1, 1), eng::Vec3(-1, 1), eng::Vec3(-1, -1)};
    std::array<eng::Vec3, 4> outline;
    for (std::size_t i = 0; i < corners.size(); ++i) outline[i] = eng::Vec3::Scale(corners[i], half) + offset;
    return outline;
}

void StaticEntity::CreateObstacles(crowd::Crowd& crowd) {
    // Removing the old obstacle first lets this be called again after the node has moved, without
    // leaving a stale one behind.
    if (HasObstacle()) crowd.RemoveObstacle(obstacle_);
    const std::array<eng::Vec3, 4> local = LocalOutline();
    const eng::Vec2 first = transform().TransformPoint(local[0]).xy();
    // Starting from a real corner keeps the origin out of the bounds. A 2 by 2 square turned by 45
    // degrees gives a rectangle about 2.83 wide and high.
    crowd::Rect bounds{first.x, first.y, first.x, first.y};
    for (const eng::Vec3& corner : local) {
        const eng::Vec2 at = transform().TransformPoint(corner).xy();
        bounds.minX = std::min(bounds.minX, at.x);
        bounds.minY = std::min(bounds.minY, at.y);
        bounds.maxX = std::max(bounds.maxX, at.x);
        bounds.maxY = std::max(bounds.maxY, at.y);
    }
    obstacle_ = crowd.AddObstacle(bounds);
}

void StaticEntity::Register() {
    if (HasObstacle()) return;
    if (IEnemyWorld* world = IEnemyWorld::Current()) CreateObstacles(world->Crowd());
}

void StaticEntity::OnEnable() { Register(); }

void StaticEntity::Start() { Register(); }

void StaticEntity::OnDisable() {
    if (!HasObstacle()) return;
    if (IEnemyWorld* world = IEnemyWorld::Current()) world->Crowd().RemoveObstacle(obstacle_);
    // Cleared even when the world is already gone, so the next enable registers anew.
    obstacle_ = {};
}

}  // namespace wg
