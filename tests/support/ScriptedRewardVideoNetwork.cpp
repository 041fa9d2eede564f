/*
 * Plays an ad network from scripts: a load or a show takes the next scripted answer, or a default
 * when none is left, and turns it into listener calls. Answer runs these at once on a short-lived
 * thread or keeps them in held_ until ReleaseHeld. A loaded Ad leads back here, since showing it
 * calls Play. Listeners are thus called off the caller's thread, yet the calls are over before the
 * caller goes on.
 */
#include "support/ScriptedRewardVideoNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test {

class ScriptedRewardVideoNetwork::Ad : public wg::IRewardVideoAd {
public:
    // The network outlives its ads: tests keep it until after the runtime is gone.
    explicit Ad(ScriptedRewardVideoNetwork& network) : network_(network) {}

    void SetRewardAdInteractionListener(std::shared_ptr<wg::IRewardAdInteractionListener> listener) override {
        listener_ = std::move(listener);
    }
    // The listener has to be set first, since the answers from Play call it directly. A second
    // show fails the test but is still played.
    void ShowRewardVideoAd() override {
        EXPECT_FALSE(shown_) << "an ad was shown twice";
        shown_ = true;
        network_.Play(listener_);
    }
    std::map<std::string, std::string> GetMediaExtraInfo() const override {
        return {{"expireTimestamp", "1700000000"}, {"materialMetaIsFromPreload", "false"}};
    }

private:
    ScriptedRewardVideoNetwork& network_;
    std::shared_ptr<wg::IRewardAdInteractionListener> listener_;
    bool shown_ = false;
};

void ScriptedRewardVideoNetwork::ReleaseHeld() {
    std::vector<std::function<void()>> released;
    // Swapped out first, because an answer may queue new held ones while it runs; those wait for
    // the next release.
    released.swap(held_);
    for (const auto& answer : released) GiveOnThread(answer);
}

void ScriptedRewardVideoNetwork::Init(const std::string& /*appId*/, InitCallback done) {
    // Start-up reports success whatever the scripts say, and is not held.
    Answer([done = std::move(done)] { done(true, "scripted"); }, false);
}

void ScriptedRewardVideoNetwork::LoadRewardVideoAd(const wg::RewardVideoRequest& request,
                                                   std::shared_ptr<wg::IRewardVideoLoadListener> listener) {
    loadRequests_.push_back(request);
    LoadAnswer script;
    if (!loadScript_.empty()) {
        script = std::move(loadScript_.front());
        loadScript_.pop_front();
    }
    auto ad = std::make_shared<Ad>(*this);
    Answer(
        [script, listener = std::move(listener), ad = std::move(ad)] {
            if (script.loaded) {
                listener->OnRewardVideoAdLoad(ad);
                listener->OnRewardVideoCached();
            } else {
                listener->OnError(script.errorCode, script.message);
            }
        },
        script.held);
}

void ScriptedRewardVideoNetwork::Play(const std::shared_ptr<wg::IRewardAdInteractionListener>& listener) {
    ++showCount_;
    ShowAnswer script = ShowAnswer::Rewarded();
    if (!showScript_.empty()) {
        script = std::move(showScript_.front());
        showScript_.pop_front();
    }
    // Only the first Hold splits the notices: with Show, Hold, Close, Show goes out now and Close
    // waits for ReleaseHeld. Without a Hold the first part is the whole list. If the script itself
    // is held, both parts are queued in this order.
    const auto hold = std::find(script.notices.begin(), script.notices.end(), AdNotice::Hold);
    Answer(Notify(listener, {script.notices.begin(), hold}), script.held);
    if (hold != script.notices.end()) Answer(Notify(listener, {hold + 1, script.notices.end()}), true);
}

std::function<void()> ScriptedRewardVideoNetwork::Notify(std::shared_ptr<wg::IRewardAdInteractionListener> listener,
                                                         std::vector<AdNotice> notices) {
    return [listener = std::move(listener), notices = std::move(notices)] {
        for (const AdNotice notice : notices) {
            switch (notice) {
                case AdNotice::Show: listener->OnAdShow(); break;
                case AdNotice::BarClick: listener->OnAdVideoBarClick(); break;
                case AdNotice::Complete: listener->OnVideoComplete(); break;
                case AdNotice::Skip: listener->OnSkippedVideo(); break;
                case AdNotice::Verify: listener->OnRewardVerify(true, 1, "金币"); break;
                case AdNotice::VerifyRefused: listener->OnRewardVerify(false, 0, ""); break;
                case AdNotice::Close: listener->OnAdClose(); break;
                case AdNotice::VideoError: listener->OnVideoError(); break;
                // Reached only by a Hold after the first one, which has no effect.
                case AdNotice::Hold: break;
            }
        }
    };
}

void ScriptedRewardVideoNetwork::Answer(std::function<void()> answer, bool held) {
    if (held) {
        held_.push_back(std::move(answer));
    } else {
        GiveOnThread(answer);
    }
}

// Runs the answer to its end on a new thread and notes that thread's id. The join is what allows
// answer to be captured by reference; it also means that an answer waiting for the calling thread
// would never finish. Once shutDown_ is set answers are dropped, including held ones released
// later.
void ScriptedRewardVideoNetwork::GiveOnThread(const std::function<void()>& answer) {
    if (shutDown_) return;
    std::thread giver([this, &answer] {
        answerThreads_.push_back(std::this_thread::get_id());
        answer();
    });
    giver.join();
}

}  // namespace test
