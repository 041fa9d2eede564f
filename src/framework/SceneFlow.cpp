/*
 * Passes the request to the installed flow, or logs an error without one.
 */
#include "framework/SceneFlow.h"

#include "engine/core/Log.h"

namespace wg::SceneFlow {

void EnterLobbyScene() {
    if (ISceneFlow* flow = ISceneFlow::Current()) {
        flow->EnterLobbyScene();
        return;
    }
    eng::Log::Error("没有场景流程，无法返回大厅");
}

}  // namespace wg::SceneFlow
