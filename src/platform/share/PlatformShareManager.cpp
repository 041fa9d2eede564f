/*
 * Keeps two daily share counters in a saved record and the recording state in three flags. A
 * counted share first resets counters left from another local day, then adds one, stamps the time
 * and saves. Starting a recording withdraws the shareable video, stopping one provides it, and
 * sharing uses it up. A caller's callback runs before the matching event is raised.
 */
#include "platform/share/PlatformShareManager.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/NoDestructor.h"
#include "engine/core/Saturating.h"
#include "engine/runtime/Runtime.h"
#include "framework/TimeUtils.h"

namespace wg {
namespace {

void Call(const PlatformShareManager::Callback& cb) {
    if (cb) cb();
}

// Compares calendar dates, not elapsed time: 23:59 and 00:01 two minutes later are different days.
bool SameLocalDate(std::int64_t a, std::int64_t b) {
    const DateTime da = TimeUtils::TimeStampToLocalDateTime(a);
    const DateTime db = TimeUtils::TimeStampToLocalDateTime(b);
    return da.year == db.year && da.month == db.month && da.day == db.day;
}

}  // namespace

void PlatformShareManager::OnAwake() {
    store_.Load();
    ShareDeployment deployment = LoadShareDeployment(eng::Runtime::Get().assets());
    SetLandingPageUrl(std::move(deployment.landingPageUrl));
    templateIds_ = std::move(deployment.templateIds);
}

CustomEvent<>& PlatformShareManager::RecordStateChange() {
    static CustomEvent<> channel;
    return channel;
}

CustomEvent<>& PlatformShareManager::OnMessageShared() {
    static eng::NoDestructor<CustomEvent<>> channel;
    return *channel;
}

CustomEvent<>& PlatformShareManager::OnVideoShared() {
    static eng::NoDestructor<CustomEvent<>> channel;
    return *channel;
}

// Both counters share one time stamp, so a change of day clears them together. Nothing is saved
// here; the Add methods save the reset along with the new count.
void PlatformShareManager::CheckPassToday() {
    auto& data = store_.data();
    if (SameLocalDate(data.lastShareTime, TimeUtils::GetNowTimestamp())) return;
    data.shareCount = 0;
    data.shareVideoCount = 0;
}

void PlatformShareManager::AddShareCount() {
    // Must come before the new time stamp is written: afterwards the record would look like
    // today's and the old count would carry on.
    CheckPassToday();
    auto& data = store_.data();
    data.shareCount = eng::SaturatingAdd(data.shareCount, 1);
    data.lastShareTime = TimeUtils::GetNowTimestamp();
    store_.Save();
}

void PlatformShareManager::AddShareVideoCount() {
    CheckPassToday();
    auto& data = store_.data();
    data.shareVideoCount = eng::SaturatingAdd(data.shareVideoCount, 1);
    data.lastShareTime = TimeUtils::GetNowTimestamp();
    store_.Save();
}

int PlatformShareManager::TodayShareCount() {
    CheckPassToday();
    return store_.data().shareCount;
}

int PlatformShareManager::TodayShareVideoCount() {
    CheckPassToday();
    return store_.data().shareVideoCount;
}

void PlatformShareManager::ShareMsgByTemplateId(std::string_view /*templateId*/, const Callback& successCb,
                                                const Callback& /*failCb*/, const Callback& /*cancelCb*/) {
    AddShareCount();
    Call(successCb);
    OnMessageShared().Invoke();
    std::string text(kShareTextPrefix);
    text += landingPageUrl_;
    text += kShareTextSuffix;
    nativeShare_->ShareUrl(text);
}

void PlatformShareManager::ShareMsg(std::string_view /*msg*/, const Callback& successCb, const Callback& /*failCb*/) {
    Call(successCb);
}

void PlatformShareManager::ShareVideo(const Callback& successCb, const Callback& failCb, const Callback& /*cancelCb*/) {
    if (!canShareVideo_) {
        Call(failCb);
        return;
    }
    AddShareVideoCount();
    // Cleared before the callback runs, so a callback that asks to share again gets the failure
    // answer instead of a second count.
    canShareVideo_ = false;
    Call(successCb);
    OnVideoShared().Invoke();
}

void PlatformShareManager::RecordVideo() {
    if (inRecord_) return;
    eng::Log::Info("Start Record");
    canShareVideo_ = false;
    inRecord_ = true;
    RecordStateChange().Invoke();
}

void PlatformShareManager::ManualRecordVideo() {
    if (inRecord_ && isManualRecord_) return;
    // Only an automatic recording can be running here. Its stop raises the state event, the new
    // start raises it again, and the video it left is withdrawn.
    if (inRecord_) StopRecordVideo({}, {});
    // Set before the start event, because the record button reads InManualRecordVideo from inside
    // it.
    isManualRecord_ = true;
    RecordVideo();
}

void PlatformShareManager::AutoRecordVideo() {
    if (inRecord_) return;
    isManualRecord_ = false;
    RecordVideo();
}

void PlatformShareManager::StopRecordVideo(const Callback& successCb, const Callback& /*failCb*/) {
    if (!inRecord_) return;
    eng::Log::Info("Stop Record");
    // Both flags change before the callback, so it can call ShareVideo right away.
    inRecord_ = false;
    canShareVideo_ = true;
    Call(successCb);
    RecordStateChange().Invoke();
}

}  // namespace wg
