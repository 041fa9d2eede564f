#pragma once
// "Map_Panel": the battle map view. Its attribute button swaps it for
// "Attribute_Panel"; its continue button closes it. The return and restart
// buttons of the template have no action.
//
// Template layout: Window/AttributeBtn, Window/ContinueBtn.
#include <string_view>

#include "ui/UIBase.h"

namespace wg {

inline constexpr std::string_view kMapPanel = "Map_Panel";
inline constexpr std::string_view kAttributePanel = "Attribute_Panel";

class UIMap : public UIBase {
protected:
    void Awake() override;

private:
    void OnAttributeBtn();
    void OnContinueBtn() { CloseUI(); }
};

}  // namespace wg
