/*
 * Runs a single rewarded-video slot: a load fills it, a show uses it up, and closing or a video
 * error empties it. Callers wait in two lists, one for the load and one for the close, and each
 * list is answered as a whole when its step ends. Network answers reach the slot only through
 * PostToMainThread, which drops them once the slot's token is gone.
 */
#include "platform/ads/CSJAds.h"

#include <cassert>

#include "engine/core/Log.h"
#include "framework/ThreadUtil.h"
#include "platform/ads/RewardAdInteractionListener.h"
#include "platform/ads/RewardVideoAdListener.h"

namespace wg {
namespace {

void AnswerAll(std::vector<AdCallback>& waitingList, bool result, int code) {
    // Taken out first: a waiter may start the next load or show.
    std::vector<AdCallback> waiting;
    waiting.swap(waitingList);
    for (const AdCallback& cb : waiting) cb(result, code);
}

}  // namespace

// self_ is a liveness token, not an owner: it holds a pointer to this object, and weak references
// to it stop locking once OnDestroyIns resets it.
CSJAds::CSJAds(std::shared_ptr<IRewardVideoNetwork> network, AdIdConfig settings)
    : network_(std::move(network)), settings_(std::move(settings)), self_(std::make_shared<CSJAds* const>(this)) {
    assert(network_ && "CSJAds needs an ad network: pass the platform's IRewardVideoNetwork");
}

void CSJAds::Init() {
    // The callback holds the weak token instead of `this`, since it may come late or on another
    // thread. The outcome is only logged; loads do not wait for it.
    network_->Init(settings_.appId, [slot = WeakRef(self_)](bool success, const std::string& message) {
        PostToMainThread(slot,
                         [success, message](CSJAds&) { eng::Log::Info("SDK 初始化 {}  mes: {}", success, message); });
    });
}

void CSJAds::LoadRewardVideo(const std::string& id, AdCallback loadCb) {
    // Joining an outstanding load, or finding a cached ad below, does not compare ids: the caller
    // gets whatever ad the slot holds.
    if (rewardVideoInLoading_) {
        if (loadCb) rewardVideoLoadCb_.push_back(std::move(loadCb));
        return;
    }
    if (rewardAd_) {
        // Answered before this call returns, as is the empty id below.
        if (loadCb) loadCb(true, 0);
        return;
    }
    if (id.empty()) {
        eng::Log::Error("广告位 id 为空，未加载广告");
        if (loadCb) loadCb(false, 0);
        return;
    }
    rewardVideoInLoading_ = true;
    if (loadCb) rewardVideoLoadCb_.push_back(std::move(loadCb));
    network_->LoadRewardVideoAd(MakeRequest(id), std::make_shared<RewardVideoAdListener>(self_));
}

// With an empty slot this loads first and then calls itself again. If A and B both ask while it is
// empty, they share one load; A's continuation runs first and starts the ad, then B's finds it
// showing and gets (false, 0).
void CSJAds::ShowRewardVideo(const std::string& id, AdCallback showCb) {
    if (rewardVideoInShow_) {
        eng::Log::Warning("广告正在播放，本次播放请求未受理 {}", id);
        if (showCb) showCb(false, 0);
        return;
    }
    if (rewardAd_) {
        if (showCb) rewardVideoCloseCb_.push_back(std::move(showCb));
        rewardVideoInShow_ = true;
        rewardAd_->ShowRewardVideoAd();
        return;
    }
    // The continuation is held in this slot's own waiting list, so `this` outlives it.
    LoadRewardVideo(id, [this, id, showCb = std::move(showCb)](bool result, int code) {
        if (result) {
            ShowRewardVideo(id, showCb);
        } else if (showCb) {
            showCb(false, code);
        }
    });
}

void CSJAds::OnDestroyIns() {
    // Shut down first, so that no listener is called while the token goes away.
    network_->Shutdown();
    // Answers already queued for the main thread find no slot and are dropped;
    // waiting callers belong to a game that is shutting down and get no answer.
    self_.reset();
}

void CSJAds::PostToMainThread(WeakRef slot, std::function<void(CSJAds&)> step) {
    ThreadUtil::RunInMainThread([slot = std::move(slot), step = std::move(step)] {
        // The token is checked when the step runs, not when it is posted, so a slot destroyed in
        // between is never touched.
        if (const auto self = slot.lock()) step(**self);
    });
}

void CSJAds::OnLoadError(int code, const std::string& message) {
    eng::Log::Error("OnRewardError: {}", message);
    ReportLoadResult(false, code);
}

void CSJAds::OnAdLoaded(std::shared_ptr<IRewardVideoAd> ad) {
    if (settings_.debugMode) {
        const auto info = ad->GetMediaExtraInfo();
        const auto value = [&info](const std::string& key) {
            const auto it = info.find(key);
            return it == info.end() ? std::string() : it->second;
        };
        eng::Log::Info("OnRewardVideoAdLoad info:  expireTimestamp={},materialMetaIsFromPreload={}",
                       value("expireTimestamp"), value("materialMetaIsFromPreload"));
    }
    eng::Log::Info("OnRewardVideoAdLoad");
    // Attached before the waiters are answered, because a waiting show starts the ad from inside
    // ReportLoadResult.
    ad->SetRewardAdInteractionListener(std::make_shared<RewardAdInteractionListener>(self_));
    rewardAd_ = std::move(ad);
    ReportLoadResult(true, 0);
}

void CSJAds::OnAdClosed(bool rewardVerified) {
    // Emptied before the answers go out: a waiter that asks for another video then starts a new
    // load instead of replaying this spent ad.
    rewardAd_.reset();
    ReportCloseResult(rewardVerified, 0);
}

void CSJAds::OnAdVideoError() {
    rewardAd_.reset();
    eng::Log::Error("rewardVideoAd error");
    ReportCloseResult(false, 0);
}

void CSJAds::ReportLoadResult(bool result, int code) {
    // Cleared first, or a waiter that loads again from its callback would queue behind a load that
    // has already ended.
    rewardVideoInLoading_ = false;
    AnswerAll(rewardVideoLoadCb_, result, code);
}

void CSJAds::ReportCloseResult(bool result, int code) {
    // Cleared first, or a waiter that shows again from its callback would be refused as already
    // playing.
    rewardVideoInShow_ = false;
    AnswerAll(rewardVideoCloseCb_, result, code);
}

RewardVideoRequest CSJAds::MakeRequest(const std::string& codeId) const {
    RewardVideoRequest request;
    request.codeId = codeId;
    request.userId = settings_.userId;
    request.mediaExtra = settings_.mediaExtra;
    return request;
}

}  // namespace wg
