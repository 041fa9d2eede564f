/*
 * Runs three small panels: two give their gift through a rewarded video and one presents a hero
 * already gained. The video panels pass the grant to WatchAdThen as a callback that grants first
 * and closes after, so the close button gives nothing.
 */
#include "ui/hero/UIHeroGifts.h"

#include <string>

#include "config/ConfigManager.h"
#include "engine/text/CsFormat.h"
#include "meta/HeroPurchase.h"
#include "meta/HeroRandomWakeUpAttributeCommonConfig.h"
#include "ui/PanelArg.h"
#include "ui/PanelWidgets.h"
#include "ui/hero/HeroLook.h"

namespace wg {

void UIWakeUpFreeFragment::Awake() {
    BindClick(*this, "Window/WatchBtn", &UIWakeUpFreeFragment::OnWatchBtn);
    BindClick(*this, "Window/CloseBtn", &UIWakeUpFreeFragment::OnCloseBtn);
    // The amount comes from the constant in HeroPurchase, so it needs no update on opening and is
    // written once here.
    SetTextAt(gameObject(), "Window/Texts/AmountText",
              eng::CsFormat("碎片x{0}", HeroPurchase::kWakeUpFreeFragments.count));
}

void UIWakeUpFreeFragment::OnWatchBtn() {
    WatchAdThen([this] {
        HeroPurchase::GainWakeUpFreeFragments();
        CloseUI();
    });
}

void UIRateUp::Awake() {
    BindClick(*this, "Window/WatchBtn", &UIRateUp::OnWatchBtn);
    BindClick(*this, "Window/CloseBtn", &UIRateUp::OnCloseBtn);
}

void UIRateUp::OnOpen(const std::any& /*uiData*/) {
    const auto* common = ConfigManager::Instance()->Single<HeroRandomWakeUpAttributeCommonConfig>();
    // Without the config row the text names 0 wake-ups instead of failing.
    const int count = common != nullptr ? common->watchAdGainProbabilityCount : 0;
    SetTextAt(gameObject(), "Window/DescText", eng::CsFormat("接下来{0}次觉醒，传说属性更容易出现", count));
}

void UIRateUp::OnWatchBtn() {
    WatchAdThen([this] {
        HeroPurchase::GainProbabilityUp();
        CloseUI();
    });
}

void UIHeroReward::Awake() { BindClick(*this, "Window/ConfirmBtn", &UIHeroReward::OnConfirmBtn); }

void UIHeroReward::OnOpen(const std::any& uiData) {
    // The panel's argument is the bare hero id; figure and info are both filled from it in one
    // call.
    HeroLook::ShowHero(gameObject(), "Window/Figure", "Window/Info", PanelArg<std::string>(uiData, uiName));
}

}  // namespace wg
