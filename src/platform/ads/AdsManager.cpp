/*
 * Builds the persistent ad node and forwards video requests to the ad component beside it. A show
 * passes through a wrapper that raises the shared watched event on a verified reward and then
 * answers the caller; a load is passed on unchanged.
 */
#include "platform/ads/AdsManager.h"

#include <cassert>

#include "engine/core/NoDestructor.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/ThreadUtil.h"
#include "platform/ads/CSJAds.h"

namespace wg {

void AdsManager::CreateIns(std::shared_ptr<IRewardVideoNetwork> network, AdIdConfig adIds) {
    if (IsInstance()) return;
    eng::GameObject& node = eng::Runtime::Get().scenes().persistent().CreateObject(std::string(kTypeName));
    // Must be added before AdsManager, whose OnAwake looks it up on this node. It gets a copy of
    // adIds because the next line moves the original away.
    node.AddComponent<CSJAds>(std::move(network), adIds);
    node.AddComponent<AdsManager>(std::move(adIds));
}

CustomEvent<>& AdsManager::OnRewardVideoWatched() {
    static eng::NoDestructor<CustomEvent<>> channel;
    return *channel;
}

void AdsManager::OnAwake() {
    // Comes before Init, whose answer is posted through ThreadUtil.
    ThreadUtil::CreateIns();
    ads_ = gameObject().GetComponent<IAdsInterface>();
    assert(ads_ != nullptr && "AdsManager needs an IAdsInterface on its node: add CSJAds before AdsManager");
    ads_->Init();
}

void AdsManager::ShowRewardVideo(const std::string& id, AdCallback showCb) {
    const std::string& codeId = id.empty() ? adIds_.roomRewardVideoId : id;
    ads_->ShowRewardVideo(codeId, [showCb = std::move(showCb)](bool result, int code) {
        if (result) OnRewardVideoWatched().Invoke();
        if (showCb) showCb(result, code);
    });
}

void AdsManager::LoadRewardVideo(const std::string& id, AdCallback loadCb) {
    ads_->LoadRewardVideo(id, std::move(loadCb));
}

}  // namespace wg
