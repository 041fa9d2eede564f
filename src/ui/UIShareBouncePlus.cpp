/*
 * Shows the bonuses left today and turns a tap into either a share or a refusal. The share button
 * leaves the panel open and waits for the share's callback; OnShared then closes it, pays and
 * reports. Giving up closes it at once.
 */
#include "ui/UIShareBouncePlus.h"

#include <algorithm>

#include "engine/text/CsFormat.h"
#include "meta/InventoryManager.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/share/PlatformShareManager.h"
#include "ui/PanelArg.h"
#include "ui/PanelWidgets.h"

namespace wg {

void UIShareBouncePlus::Awake() {
    BindClick(*this, "Window/ShareBtn", &UIShareBouncePlus::OnShareBtn);
    BindClick(*this, "Window/GiveUpBtn", &UIShareBouncePlus::OnGiveUpBtn);
}

void UIShareBouncePlus::OnOpen(const std::any& uiData) {
    data_ = PanelArg<UIShareBounce_UIData>(uiData, uiName, PanelArgNeed::Required);
    // More shares than bonuses in a day would otherwise read as a negative count.
    const int left = std::max(0, kDailyBonusCount - PlatformShareManager::Instance()->TodayShareVideoCount());
    // With 2 shares today the count reads 3; with 7 it reads 0.
    SetTextAt(gameObject(), "Window/CountText", eng::CsFormat(kCountFormat, left));
}

void UIShareBouncePlus::OnShareBtn() {
    // If the panel is gone when the share finishes, the handle reads null and nothing is paid.
    const eng::Handle<UIShareBouncePlus> self(this);
    PlatformShareManager::Instance()->ShareVideo(
        [self] {
            if (UIShareBouncePlus* panel = self.Get()) panel->OnShared();
        },
        {}, {});
}

void UIShareBouncePlus::OnShared() {
    CloseUI();
    InventoryManager& inventory = *InventoryManager::Instance();
    // Paid before `shareCb`, so that the callback already sees the new balance.
    inventory.AddCurrencyCount(kBonus);
    inventory.ShowGainCurrencyCountTip(kBonus);
    if (data_.shareCb) data_.shareCb();
    AnalyticsManager::Instance()->ReportShare("Video", kShareDesc);
}

void UIShareBouncePlus::OnGiveUpBtn() {
    CloseUI();
    if (data_.giveUpShareCb) data_.giveUpShareCb();
}

}  // namespace wg
