/*
 * Builds the props page once the configs are loaded: one LvItem per prop, cloned from a hidden
 * template, with the first prop selected. The selected id is the state shared by the list and the
 * detail area, so a tap on an item only changes that id and calls Refresh. Refresh rereads the
 * levels from PropManager, updates the items and then the detail area. The upgrade and reset
 * buttons only call into PropManager; the redraw comes from the LobbyEvent listeners, which are
 * attached while the page is enabled.
 */
#include "ui/props/UIProp.h"

#include <fmt/format.h>
#include <algorithm>

#include "config/ConfigManager.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/CommonUtils.h"
#include "meta/LobbyEvent.h"
#include "meta/PropConfig.h"
#include "meta/PropManager.h"
#include "skill/AdditionDescConfig.h"
#include "ui/ConfigReady.h"
#include "ui/PanelWidgets.h"
#include "ui/UIManager.h"
#include "ui/UIMessage.h"
#include "ui/battle/LvItem.h"

namespace wg {
namespace {

constexpr std::string_view kContent = "List/Viewport/Content";
constexpr std::string_view kItemTemplate = "List/Viewport/Content/ItemTemplate";

// The cost list has one entry per level step, so its length is the top level: five costs mean
// levels 0 to 5.
int MaxLv(const PropConfig& config) { return static_cast<int>(config.costList.size()); }

// The descriptions of the entries a prop gives at level `lv`, one per line.
std::string EffectAt(const PropConfig& config, int lv) {
    const AdditionDescConfig* descs = ConfigManager::Instance()->Single<AdditionDescConfig>();
    std::string text;
    for (const AdditionCount& addition : config.additionCountList) {
        // Without the description config every entry is skipped, so the result is an empty text.
        if (addition.lv != lv || descs == nullptr) continue;
        if (!text.empty()) text += "\n";
        text += addition.GetDesc(*descs);
    }
    return text;
}

// Level 0 has no entries of its own, so a fixed text stands in for them. With five costs, level 2
// shows the entries of levels 2 and 3, while level 5 shows only its own, as there is no level 6 to
// look up.
std::string EffectText(const PropConfig& config, int lv) {
    const std::string now = lv > 0 ? EffectAt(config, lv) : std::string("暂无加成");
    if (lv >= MaxLv(config)) return "当前：" + now;
    return fmt::format("当前：{}\n下一级：{}", now, EffectAt(config, lv + 1));
}

// The pointers are borrowed from the config table, not owned. The stable sort keeps the table's
// order for ids that compare equal.
std::vector<const PropConfig*> SortedProps() {
    std::vector<const PropConfig*> props;
    for (const auto& config : ConfigManager::Instance()->Table<PropConfig>().GetAll()) props.push_back(config.get());
    std::stable_sort(props.begin(), props.end(),
                     [](const PropConfig* a, const PropConfig* b) { return CommonUtils::SortId(a->id, b->id) < 0; });
    return props;
}

}  // namespace

void UIProp::Awake() {
    BindClick(*this, "Info/UpgradeBtn", &UIProp::OnUpgradeBtn);
    BindClick(*this, "ResetBtn", &UIProp::OnResetBtn);
    // The template sits inside Content beside its copies, so left active it would show as an extra
    // item.
    SetActiveAt(gameObject(), kItemTemplate, false);
}

void UIProp::OnOpen(const std::any& /*uiData*/) {
    // The lobby opens its pages again in place: the list is made once.
    if (built_) {
        Refresh();
        return;
    }
    // BuildList reads the prop table, so it has to wait until the configs are there.
    WhenConfigsLoaded(*this, &UIProp::BuildList);
}

void UIProp::OnEnable() {
    LobbyEvent::OnPropUpgrade().AddListener(this, &UIProp::OnPropUpgrade);
    LobbyEvent::OnPropAllUpgrade().AddListener(this, &UIProp::OnPropAllUpgrade);
    // No events arrive while the page is disabled, so levels changed in the meantime are picked up
    // here. Before the list is built there is nothing to refresh.
    if (built_) Refresh();
}

void UIProp::OnDisable() {
    LobbyEvent::OnPropUpgrade().RemoveListener(this, &UIProp::OnPropUpgrade);
    LobbyEvent::OnPropAllUpgrade().RemoveListener(this, &UIProp::OnPropAllUpgrade);
}

void UIProp::BuildList() {
    if (built_) return;
    // Set before the lookups, so a layout without Content or the template leaves the list empty
    // and is not tried again.
    built_ = true;
    eng::GameObject* content = FindWidget(gameObject(), kContent);
    eng::GameObject* source = FindWidget(gameObject(), kItemTemplate);
    if (content == nullptr || source == nullptr) return;
    // The items keep the callback, so it holds a handle instead of a bare `this`; a tap after the
    // page is gone then finds null and does nothing.
    const eng::Handle<UIProp> self(this);
    for (const PropConfig* config : SortedProps()) {
        eng::GameObject& made = eng::Instantiate(*source, content);
        made.SetActive(true);
        auto* item = made.GetComponent<LvItem>();
        if (item == nullptr) {
            eng::Destroy(made);
            continue;
        }
        made.SetName("Prop_" + config->id);  // its path for taps: .../Content/Prop_<id>
        item->InitProp(config->id, 0);       // the refresh below lights the levels
        item->InitClickCb([self](const std::string& id) {
            if (UIProp* page = self.Get()) page->Select(id);
        });
        items_.emplace_back(*item);
    }
    // The selection must be set before Refresh, which takes both the marks and the detail area
    // from it.
    if (!items_.empty()) selectedId_ = items_.front()->curId();
    Refresh();
}

// A full refresh hands the new id to every item, so the previous item can drop its mark as the new
// one gains it.
void UIProp::Select(const std::string& propId) {
    selectedId_ = propId;
    Refresh();
}

void UIProp::Refresh() {
    PropManager* props = PropManager::Instance();
    if (props == nullptr) return;
    for (const auto& handle : items_) {
        LvItem* item = handle.Get();
        if (item == nullptr) continue;
        item->RefreshLv(props->GetPropData(item->curId()).lv);
        item->CheckSelect(selectedId_);
    }
    RefreshInfo();
    // This is the same total OnResetBtn offers as the refund, so the button shows only when there
    // is something to give back.
    SetActiveAt(gameObject(), "ResetBtn", props->GetTotalUseCoin() > 0);
}

void UIProp::RefreshInfo() {
    const PropConfig* config = ConfigManager::Instance()->Table<PropConfig>().Get(selectedId_);
    SetActiveAt(gameObject(), "Info", config != nullptr);
    // Cleared before the early return, so shownPrice() gives 0 while the detail area is hidden.
    shownPrice_ = 0;
    if (config == nullptr) return;
    // Dereferenced without a check because Refresh, the only caller, has already returned when
    // there is no manager.
    PropManager& props = *PropManager::Instance();
    const int lv = props.GetPropData(selectedId_).lv;
    if (eng::GameObject* icon = FindWidget(gameObject(), "Info/Icon"))
        if (auto* image = icon->GetComponent<eng::ui::Image>()) image->SetSprite(config->icon.address());
    SetTextAt(gameObject(), "Info/Name", config->propName);
    SetTextAt(gameObject(), "Info/Desc", config->desc);
    SetTextAt(gameObject(), "Info/Level", fmt::format("等级 {}/{}", lv, MaxLv(*config)));
    SetTextAt(gameObject(), "Info/Effect", EffectText(*config, lv));
    shownPrice_ = props.GetPropUpgradeCost(selectedId_);
    // The sign of the cost picks exactly one of the two: a positive price shows the button, zero
    // or less shows the note.
    SetActiveAt(gameObject(), "Info/UpgradeBtn", shownPrice_ > 0);
    SetActiveAt(gameObject(), "Info/MaxTip", shownPrice_ <= 0);
    SetTextAt(gameObject(), "Info/UpgradeBtn/Price", std::to_string(shownPrice_));
}

void UIProp::OnUpgradeBtn() {
    PropManager* props = PropManager::Instance();
    // Every level change refreshed the label, so this takes the price shown.
    if (props != nullptr && !selectedId_.empty()) props->BuyUpgrade(selectedId_);
}

void UIProp::OnResetBtn() {
    PropManager* props = PropManager::Instance();
    UIManager* panels = UIManager::Instance();
    if (props == nullptr || panels == nullptr) return;
    const int refund = props->GetTotalUseCoin();
    if (refund <= 0) return;
    UIMessage_UIData data;
    data.msg = fmt::format("重置全部道具，返还{}金币？", refund);
    data.tip = "道具回到0级，金币全部退还";
    data.rightBtnText = "重置";
    // The refund is captured by value and the manager looked up again, since the answer comes
    // after this method has returned. If the dialog named 300 and the total is 450 by then,
    // nothing is reset.
    data.rightBtnCb = [refund] {
        PropManager* manager = PropManager::Instance();
        // Only the refund the dialog named.
        if (manager != nullptr && manager->GetTotalUseCoin() == refund) manager->ResetWithRefund();
    };
    panels->OpenMsgPanel(std::move(data));
}

void UIProp::OnPropUpgrade(const std::string& /*propId*/) { Refresh(); }

void UIProp::OnPropAllUpgrade() { Refresh(); }

}  // namespace wg
