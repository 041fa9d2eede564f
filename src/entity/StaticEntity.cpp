#include "entity/StaticEntity.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "entity/IEnemyWorld.h"

namespace wg {

std::array<eng::Vec3, 4> StaticEntity::LocalOutline() const {
    const eng::Vec3 half(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, 0.0f);
    const eng::Vec3 offset(center.x, center.y, 0.0f);
    constexpr std::array<eng::Vec3, 4> corners{eng::Vec3(1, -1), eng::Vec3(1, 1), eng::Vec3(-1, 1),
                                               eng::Vec3(-1, -1)};
    std::array<eng::Vec3, 4> outline;
    for (std::size_t i = 0; i < corners.size(); ++i) outline[i] = eng::Vec3::Scale(corners[i], half) + offset;
    return outline;
}

void StaticEntity::CreateObstacles(IMonsterCrowd& crowd) {
    if (HasObstacle()) crowd.RemoveObstacle(obstacle_);
    const std::array<eng::Vec3, 4> local = LocalOutline();
    std::array<eng::Vec2, 4> world;
    for (std::size_t i = 0; i < local.size(); ++i) world[i] = transform().TransformPoint(local[i]).xy();
    obstacle_ = crowd.AddObstacle(world);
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
    obstacle_ = kNoCrowdObstacle;
}

}  // namespace wg
