#pragma once
// Keeps an effect on an entity: on the hero unless told another, at the
// entity's position or, with `followFirePos`, at its fire position. It moves
// only while the battle is in play, as the entity does.
#include "engine/core/Handle.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace wg {

class Entity;

class FollowPlayer final : public eng::Component {
public:
    bool followFirePos = false;  // authored

    void InitFollowEntity(Entity& entity);

    ENG_REFLECT(FollowPlayer, followFirePos)

protected:
    void Start() override;
    void Update() override;

private:
    void Follow();

    eng::Handle<Entity> followEntity_;
    bool hasSetFollowEntity_ = false;
};

}  // namespace wg
