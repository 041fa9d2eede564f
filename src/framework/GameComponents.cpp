#include "framework/GameComponents.h"

#include "framework/AnimEndPutPool.h"

namespace wg {

void RegisterGameComponents(eng::ComponentRegistry& registry) {
    registry.Register<AnimEndPutPool>("AnimEndPutPool");
}

}  // namespace wg
