/*
 * Opens panels from button clicks: Awake binds the click, and OnClick passes the authored name to
 * the UIManager, with freshly built data for the reward panel.
 */
#include "ui/CommonOpenUI.h"

#include "meta/UIRewardData.h"
#include "ui/PanelWidgets.h"
#include "ui/UIManager.h"

namespace wg {

void CommonOpenUI::Awake() { BindClick(*this, "", &CommonOpenUI::OnClick); }

void CommonOpenUI::OnClick() { UIManager::Instance()->OpenUI(uiName, {}); }

void CommonOpenRewardUI::Awake() { BindClick(*this, "", &CommonOpenRewardUI::OnClick); }

void CommonOpenRewardUI::OnClick() {
    UIReward_UIData data;
    // Otherwise the data keeps its own default cost.
    if (hasCost) data.cost = cost;
    data.currencyCount = rewardCount;
    data.ratio = ratio;
    data.autoClose = autoClose;
    UIManager::Instance()->OpenUI(uiPath, std::move(data));
}

}  // namespace wg
