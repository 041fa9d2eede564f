/*
 * Turns taps into recording requests and mirrors the recording state in the label and looks. A tap
 * does not redraw anything itself: the share manager raises its state event, and the listener
 * added in OnEnable calls Refresh. Node paths are resolved once in Awake and kept as handles that
 * are checked at each use.
 */
#include "platform/share/RecordBtn.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/share/PlatformShareManager.h"

namespace wg {

// An empty path means the part is left out and stays silent; a path that finds nothing is logged.
eng::GameObject* RecordBtn::FindOptional(const std::string& path) const {
    if (path.empty()) return nullptr;
    eng::GameObject* node = gameObject().Find(path);
    if (node == nullptr) eng::Log::Error("录制按钮节点不存在 {} {}", path, gameObject().name());
    return node;
}

void RecordBtn::Awake() {
    if (eng::GameObject* label = FindOptional(textPath)) {
        if (auto* text = label->GetComponent<eng::ui::Text>()) text_ = eng::Handle<eng::ui::Text>(*text);
    }
    if (eng::GameObject* idle = FindOptional(idleLookPath)) idleLook_ = eng::Handle<eng::GameObject>(*idle);
    if (eng::GameObject* recording = FindOptional(recordingLookPath))
        recordingLook_ = eng::Handle<eng::GameObject>(*recording);
}

void RecordBtn::OnEnable() {
    if (auto* button = gameObject().GetComponent<eng::ui::Button>())
        button->onClick().AddListener(*this, [this] { OnBtnClick(); });
    PlatformShareManager::RecordStateChange().AddListener(this, [this] { Refresh(); });
    Refresh();
}

// An automatic recording still shows the idle look, since only a player's recording counts here.
void RecordBtn::Refresh() {
    const bool recording =
        PlatformShareManager::IsInstance() && PlatformShareManager::Instance()->InManualRecordVideo();
    if (auto* text = text_.Get()) text->SetText(std::string(recording ? kRecordingText : kIdleText));
    if (auto* idle = idleLook_.Get()) idle->SetActive(!recording);
    if (auto* look = recordingLook_.Get()) look->SetActive(recording);
}

void RecordBtn::OnBtnClick() {
    auto& share = *PlatformShareManager::Instance();
    if (!share.InManualRecordVideo()) {
        share.ManualRecordVideo();
        return;
    }
    // Copied to a local so the callback needs no pointer to this button.
    const bool shareNow = shareInStop;
    share.StopRecordVideo(
        [shareNow] {
            if (!shareNow) return;
            // The stop has already made the video shareable when this runs, so ShareVideo takes
            // its success path.
            PlatformShareManager::Instance()->ShareVideo(
                [] { AnalyticsManager::Instance()->ReportShare("Video", kShareDesc); }, {}, {});
        },
        {});
}

}  // namespace wg
