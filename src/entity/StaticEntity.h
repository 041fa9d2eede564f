#pragma once
// A fixed obstacle on a map object that the monsters' crowd walks around: a
// rectangle of `size` centred at `center` in the node's local space. It is an
// obstacle while its object is shown; the crowd keeps axis-aligned
// rectangles, so a turned node gives the rectangle round its turned outline.
#include <array>

#include "crowd/Crowd.h"
#include "engine/core/Math.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace wg {

class StaticEntity : public eng::Component {
public:
    eng::Vec2 size;    // authored: world units before the node's scale; the sign is ignored
    eng::Vec2 center;  // authored: offset in the node's local space

    // The four corners in local space: (+,-), (+,+), (-,+), (-,-) around `center`.
    std::array<eng::Vec3, 4> LocalOutline() const;
    // Registers the rectangle holding the outline, placed by the node, with the crowd.
    void CreateObstacles(crowd::Crowd& crowd);
    bool HasObstacle() const { return !obstacle_.IsNull(); }
    crowd::ObstacleId obstacleId() const { return obstacle_; }

    ENG_REFLECT(StaticEntity, size, center)

protected:
    void OnEnable() override;
    // Retried here: the battle world may have been installed after OnEnable.
    void Start() override;
    void OnDisable() override;

private:
    void Register();
    crowd::ObstacleId obstacle_;
};

}  // namespace wg
