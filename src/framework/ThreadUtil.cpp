#include "framework/ThreadUtil.h"

#include "engine/core/MainThreadPost.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace wg {

void ThreadUtil::CreateIns() {
    if (!eng::Runtime::Exists() || IsInstance()) return;
    eng::Runtime& runtime = eng::Runtime::Get();
    eng::GameObject& node = runtime.scenes().persistent().CreateObject(std::string(kTypeName));
    node.AddComponent<ThreadUtil>();
}

void ThreadUtil::RunInMainThread(std::function<void()> cb) {
    // The runtime's queue is drained in the frame's main-thread stage; it exists
    // before and after this component, so early SDK answers are not lost. One
    // that comes after the runtime has shut down has nobody left to hear it.
    eng::PostToMainThread(std::move(cb));
}

}  // namespace wg
