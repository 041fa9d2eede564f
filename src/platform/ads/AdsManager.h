#pragma once
// The facade every screen calls for a rewarded video: it fills in the default
// placement, tells the task system about each rewarded view and hands the
// caller one answer. Lives on the same node as its IAdsInterface. Main thread.
#include <memory>
#include <string>
#include <string_view>

#include "framework/CustomEvent.h"
#include "framework/MonoSingleton.h"
#include "platform/ads/AdIdConfig.h"
#include "platform/ads/IAdsInterface.h"
#include "platform/ads/IRewardVideoNetwork.h"

namespace wg {

class AdsManager : public MonoSingleton<AdsManager> {
public:
    static constexpr std::string_view kTypeName = "AdsManager";

    // Creates the persistent "AdsManager" node with a CSJAds over `network`,
    // unless the manager exists.
    static void CreateIns(std::shared_ptr<IRewardVideoNetwork> network, AdIdConfig adIds);

    // Raised once per view whose reward the network verified, before that
    // caller's callback runs; the task system counts watched ads from it.
    static CustomEvent<>& OnRewardVideoWatched();

    explicit AdsManager(AdIdConfig adIds) : adIds_(std::move(adIds)) {}

    // The caller grants its reward only on showCb(true, ...). An empty id shows
    // the lobby placement.
    void ShowRewardVideo(const std::string& id, AdCallback showCb);
    void LoadRewardVideo(const std::string& id, AdCallback loadCb);

    const AdIdConfig& adIds() const { return adIds_; }

protected:
    void OnAwake() override;

private:
    AdIdConfig adIds_;
    IAdsInterface* ads_ = nullptr;  // a component of this node; the node owns it
};

}  // namespace wg
