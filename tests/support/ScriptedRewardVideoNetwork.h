#pragma once
// The ad network of tests. Each load request and each show plays the next
// scripted answer; with nothing scripted a load succeeds and a video earns its
// reward. Every answer is given from a thread of its own, as a real SDK gives
// it; a held answer waits until the test releases it. Main thread, except that
// listeners are called on the answer threads.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/IRewardVideoNetwork.h"

namespace test {

// One notice of an ad on screen, as the network sends it. Hold is no notice:
// the ones after it are held until the test releases them.
enum class AdNotice { Show, BarClick, Complete, Skip, Verify, VerifyRefused, Close, VideoError, Hold };

struct LoadAnswer {
    bool loaded = true;
    int errorCode = 0;
    std::string message;
    bool held = false;

    static LoadAnswer Error(int code, std::string message = "no fill") {
        return {false, code, std::move(message), false};
    }
    LoadAnswer Held() && {
        held = true;
        return std::move(*this);
    }
};

struct ShowAnswer {
    std::vector<AdNotice> notices;
    bool held = false;

    static ShowAnswer Rewarded() { return {{AdNotice::Show, AdNotice::Complete, AdNotice::Verify, AdNotice::Close}}; }
    static ShowAnswer ClosedBeforeVerify() { return {{AdNotice::Show, AdNotice::Skip, AdNotice::Close}}; }
    static ShowAnswer VideoError() { return {{AdNotice::Show, AdNotice::VideoError}}; }
    ShowAnswer Held() && {
        held = true;
        return std::move(*this);
    }
};

class ScriptedRewardVideoNetwork : public wg::IRewardVideoNetwork {
public:
    void ScriptLoad(LoadAnswer answer) { loadScript_.push_back(std::move(answer)); }
    void ScriptShow(ShowAnswer answer) { showScript_.push_back(std::move(answer)); }

    // Gives every held answer, oldest first.
    void ReleaseHeld();
    std::size_t heldCount() const { return held_.size(); }

    const std::vector<wg::RewardVideoRequest>& loadRequests() const { return loadRequests_; }
    int showCount() const { return showCount_; }
    bool shutDown() const { return shutDown_; }
    // The threads every answer so far was given on.
    const std::vector<std::thread::id>& answerThreads() const { return answerThreads_; }

    void Init(const std::string& appId, InitCallback done) override;
    void LoadRewardVideoAd(const wg::RewardVideoRequest& request,
                           std::shared_ptr<wg::IRewardVideoLoadListener> listener) override;
    void Shutdown() override { shutDown_ = true; }

private:
    class Ad;

    void Play(const std::shared_ptr<wg::IRewardAdInteractionListener>& listener);
    static std::function<void()> Notify(std::shared_ptr<wg::IRewardAdInteractionListener> listener,
                                        std::vector<AdNotice> notices);
    void Answer(std::function<void()> answer, bool held);
    void GiveOnThread(const std::function<void()>& answer);

    std::deque<LoadAnswer> loadScript_;
    std::deque<ShowAnswer> showScript_;
    std::vector<std::function<void()>> held_;
    std::vector<wg::RewardVideoRequest> loadRequests_;
    std::vector<std::thread::id> answerThreads_;
    int showCount_ = 0;
    bool shutDown_ = false;
};

}  // namespace test
