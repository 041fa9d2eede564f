#pragma once
// Leaving a scene the way the loading flow does, for code below the screens
// (a run that ends without its result screen). The loading flow installs
// itself; with none installed the request is logged and dropped.
#include "framework/Installable.h"

namespace wg {

class ISceneFlow : public Installable<ISceneFlow> {
public:
    virtual ~ISceneFlow() = default;
    virtual void EnterLobbyScene() = 0;

protected:
    ISceneFlow() = default;
    ISceneFlow(const ISceneFlow&) = default;
    ISceneFlow& operator=(const ISceneFlow&) = default;
};

namespace SceneFlow {

void EnterLobbyScene();

}  // namespace SceneFlow
}  // namespace wg
