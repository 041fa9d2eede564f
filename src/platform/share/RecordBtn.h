#pragma once
// The battle screen's record button: starts the player's recording, and a
// second tap stops it (sharing the video at once when `shareInStop` is set).
// Shows "录制" or, while a player recording runs, "录制中" with the recording
// look; it follows the recording state while visible.
//
// Authored on the screen template next to a Button; the label and the two
// looks are found by their paths below this node.
#include <string>

#include "engine/core/Handle.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace wg {

class RecordBtn : public eng::Component {
public:
    static constexpr std::string_view kIdleText = "录制";
    static constexpr std::string_view kRecordingText = "录制中";
    static constexpr std::string_view kShareDesc = "手动录屏分享";

    bool shareInStop = false;
    std::string textPath;           // the label
    std::string idleLookPath;       // shown while not recording (optional)
    std::string recordingLookPath;  // shown while recording (optional)

    void OnBtnClick();
    void Refresh();

    ENG_REFLECT(RecordBtn, shareInStop, textPath, idleLookPath, recordingLookPath)

protected:
    void Awake() override;
    void OnEnable() override;

private:
    eng::GameObject* FindOptional(const std::string& path) const;

    eng::Handle<eng::ui::Text> text_;
    eng::Handle<eng::GameObject> idleLook_;
    eng::Handle<eng::GameObject> recordingLook_;
};

}  // namespace wg
