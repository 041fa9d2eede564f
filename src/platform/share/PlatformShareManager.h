#pragma once
// The one entry point for shares and the player's gameplay recording. Every
// share request is answered as successful at once: rewards never wait for the
// platform's share sheet. Today's share counts are saved in "ShareData" and
// restart at local midnight (unlike the 06:00 day of tasks and account data).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/CustomEvent.h"
#include "framework/MonoSingleton.h"
#include "framework/SavedRecord.h"
#include "platform/ShareDataStore.h"
#include "platform/share/INativeShare.h"
#include "platform/share/ShareDeployment.h"

namespace wg {

class PlatformShareManager : public MonoSingleton<PlatformShareManager> {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view kTypeName = "PlatformShareManager";
    // The fixed text around the landing page handed to the share sheet.
    static constexpr std::string_view kShareTextPrefix = "【荒原守卫】不响玩辣，5分钟都撑不住 ";
    static constexpr std::string_view kShareTextSuffix = " 点击链接开始游戏";

    // Raised whenever a recording starts or stops.
    static CustomEvent<>& RecordStateChange();
    // Raised for each counted message share and each shared recording, after
    // the caller was paid; the tasks count them.
    static CustomEvent<>& OnMessageShared();
    static CustomEvent<>& OnVideoShared();

    // Counts a message share, pays through `successCb` at once, raises
    // OnMessageShared, then hands the text to the share sheet. The template
    // id only travels with the request; `failCb` and `cancelCb` never run.
    void ShareMsgByTemplateId(std::string_view templateId, const Callback& successCb, const Callback& failCb,
                              const Callback& cancelCb);
    // Answers success at once; nothing is shared or counted.
    void ShareMsg(std::string_view msg, const Callback& successCb, const Callback& failCb);
    // Shares the finished recording once; without one, `failCb`.
    void ShareVideo(const Callback& successCb, const Callback& failCb, const Callback& cancelCb);

    // A player recording; replaces a running automatic one.
    void ManualRecordVideo();
    // An automatic recording, unless one runs.
    void AutoRecordVideo();
    void StopRecordVideo(const Callback& successCb, const Callback& failCb);
    bool InManualRecordVideo() const { return inRecord_ && isManualRecord_; }
    bool HasShareVideo() const { return canShareVideo_; }

    void AddShareCount();
    void AddShareVideoCount();
    // Today's counts (yesterday's read as 0).
    int TodayShareCount();
    int TodayShareVideoCount();

    const ShareDataStore& storeData() const { return store_.data(); }
    void SetNativeShare(std::unique_ptr<INativeShare> share) { nativeShare_ = std::move(share); }
    // The web page that leads new players to the game; the deployment's at start.
    void SetLandingPageUrl(std::string url) { landingPageUrl_ = std::move(url); }
    // The deployment's template ids, for the callers of the message share.
    const ShareTemplateId& templateIds() const { return templateIds_; }

protected:
    void OnAwake() override;
    void OnDestroyIns() override { store_.Flush(); }

private:
    void CheckPassToday();
    void RecordVideo();

    SavedRecord<ShareDataStore> store_{*this, ShareDataStoreKey};
    std::unique_ptr<INativeShare> nativeShare_ = std::make_unique<LoggingNativeShare>();
    std::string landingPageUrl_;
    ShareTemplateId templateIds_;
    bool inRecord_ = false;
    bool isManualRecord_ = false;
    bool canShareVideo_ = false;
};

}  // namespace wg
