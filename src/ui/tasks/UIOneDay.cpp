/*
 * Switches between three pages and fills them once, when the configs have loaded. The tab is shown
 * at once on opening, even if the rows and bars come later. Afterwards opening only changes the
 * tab, as rows and bars follow their tasks themselves.
 */
#include "ui/tasks/UIOneDay.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "ui/ConfigReady.h"
#include "ui/PanelWidgets.h"
#include "ui/tasks/CumulativeRewardBar.h"
#include "ui/tasks/TaskList.h"

namespace wg {
namespace {

// The order must match the values of OneDayTab, since ShowTab uses the tab as the index.
constexpr std::array<const char*, UIOneDay::kTabCount> kPages = {"Window/Pages/Act", "Window/Pages/Daily",
                                                                 "Window/Pages/Cumulative"};

std::string TabPath(int tab) { return "Window/Tabs/Tab" + std::to_string(tab); }

}  // namespace

void UIOneDay::Awake() {
    BindClick(*this, TabPath(0), &UIOneDay::OnTab0);
    BindClick(*this, TabPath(1), &UIOneDay::OnTab1);
    BindClick(*this, TabPath(2), &UIOneDay::OnTab2);
    BindClick(*this, "Window/CloseBtn", &UIOneDay::OnCloseBtn);
}

void UIOneDay::OnOpen(const std::any& uiData) {
    // The pointer form of any_cast gives null for an empty or differently typed argument, so the
    // current tab then stays.
    if (const auto* tab = std::any_cast<OneDayTab>(&uiData)) tab_ = *tab;
    ShowTab(tab_);
    if (built_) return;
    WhenConfigsLoaded(*this, &UIOneDay::Build);
}

void UIOneDay::Build() {
    if (built_) return;
    built_ = true;
    if (eng::GameObject* list = FindWidget(gameObject(), "Window/Pages/Act/List"))
        TaskList::Fill(*list, TaskType::ShareAct);
    if (eng::GameObject* list = FindWidget(gameObject(), "Window/Pages/Daily/List"))
        TaskList::Fill(*list, TaskType::Daily);
    if (eng::GameObject* bars = FindWidget(gameObject(), kPages[2]))
        for (const auto& child : bars->children())
            if (auto* bar = child->GetComponent<CumulativeRewardBar>()) bar->Build();
}

void UIOneDay::ShowTab(OneDayTab tab) {
    const int shown = static_cast<int>(tab);
    // A value outside 0 to 2 falls back to the first tab, which keeps the index into kPages valid.
    tab_ = shown >= 0 && shown < kTabCount ? tab : OneDayTab::ShareAct;
    for (int i = 0; i < kTabCount; ++i) {
        const bool on = i == static_cast<int>(tab_);
        SetActiveAt(gameObject(), kPages[static_cast<std::size_t>(i)], on);
        SetActiveAt(gameObject(), TabPath(i) + "/Select", on);
    }
}

}  // namespace wg
