#pragma once
// "Consent_Panel": asks once whether gameplay events may leave the device
// ("允许数据统计"). Until the player answers nothing is sent; closing without
// an answer asks again at the next launch. The answer can be changed in the
// settings.
//
// Template layout: Window/AgreeBtn, Window/RefuseBtn.
#include <string_view>

#include "ui/UIBase.h"

namespace wg {

inline constexpr std::string_view kConsentPanel = "Consent_Panel";

class UIConsent : public UIBase {
public:
    // Not answered yet on this device.
    static bool NeedsAsking();

protected:
    void Awake() override;

private:
    void OnAgreeBtn() { Answer(true); }
    void OnRefuseBtn() { Answer(false); }
    void Answer(bool agreed);
};

}  // namespace wg
