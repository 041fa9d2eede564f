#pragma once
// "OneDay_Panel", the activity panel: three tabs, the share and activity tasks
// (tab 0), the daily tasks with the note that they reset each day (tab 1) and
// the cumulative milestone bars (tab 2). Its argument, a OneDayTab, picks the
// tab shown; without one it opens on tab 0, or stays on the tab shown.
//
// Template layout: Window/Tabs/Tab0…Tab2 (buttons, each with its Select mark),
// Window/Pages/Act/List and Window/Pages/Daily/List (task lists of AcBox rows,
// see TaskList), Window/Pages/Cumulative (its children with a
// CumulativeRewardBar), Window/CloseBtn.
#include <array>

#include "meta/OneDayTab.h"
#include "ui/UIBase.h"

namespace wg {

class UIOneDay : public UIBase {
public:
    static constexpr int kTabCount = 3;

    void OnOpen(const std::any& uiData) override;
    OneDayTab shownTab() const { return tab_; }

protected:
    void Awake() override;

private:
    void Build();
    void ShowTab(OneDayTab tab);
    void OnTab0() { ShowTab(OneDayTab::ShareAct); }
    void OnTab1() { ShowTab(OneDayTab::Daily); }
    void OnTab2() { ShowTab(OneDayTab::Cumulative); }
    void OnCloseBtn() { CloseUI(); }

    OneDayTab tab_ = OneDayTab::ShareAct;
    bool built_ = false;
};

}  // namespace wg
