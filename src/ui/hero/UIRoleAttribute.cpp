/*
 * Shows one hero's attribute lines and wake-up slots on two tabs and passes the purchase buttons
 * on to HeroPurchase. OnOpen stores the hero id first, as the drawing methods read it, then draws
 * the header, lines and slots and picks a tab. The purchase handlers don't redraw anything
 * themselves: hero state and random attribute events bring the result back, and the handlers here
 * ignore other heroes. The selected slot index decides both which buttons show and which slot a
 * purchase is for.
 */
#include "ui/hero/UIRoleAttribute.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/text/CsFormat.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "framework/IPanelOpener.h"
#include "meta/Constant.h"
#include "meta/HeroAttributeConfig.h"
#include "meta/HeroConfig.h"
#include "meta/HeroManager.h"
#include "meta/HeroPurchase.h"
#include "meta/HeroRandomWakeUpAttributeCommonConfig.h"
#include "meta/LobbyEvent.h"
#include "ui/PanelArg.h"
#include "ui/PanelWidgets.h"
#include "ui/hero/HeroLook.h"
#include "ui/hero/HeroWidgets.h"
#include "ui/hero/RoleInfo.h"

namespace wg {

namespace {

// Expects the price text as a child named PriceText under the button's path.
void ShowPrice(const eng::GameObject& root, std::string_view button, const CurrencyCount& price) {
    SetTextAt(root, std::string(button) + "/PriceText", eng::CsFormat("x{0}", price.count));
}

}  // namespace

void UIRoleAttribute::Awake() {
    BindClick(*this, "Window/Tabs/AttributeTabBtn", &UIRoleAttribute::OnAttributeTabBtn);
    BindClick(*this, "Window/Tabs/WakeUpTabBtn", &UIRoleAttribute::OnWakeUpTabBtn);
    BindClick(*this, "Window/AttributePage/WakeUpBtn", &UIRoleAttribute::OnWakeUpBtn);
    BindClick(*this, "Window/WakeUpPage/AppraiseBtn", &UIRoleAttribute::OnAppraiseBtn);
    BindClick(*this, "Window/WakeUpPage/CoinResetBtn", &UIRoleAttribute::OnCoinResetBtn);
    BindClick(*this, "Window/WakeUpPage/FragmentResetBtn", &UIRoleAttribute::OnFragmentResetBtn);
    BindClick(*this, "Window/WakeUpPage/ProbabilityBtn", &UIRoleAttribute::OnProbabilityBtn);
    BindClick(*this, "Window/CloseBtn", &UIRoleAttribute::OnCloseBtn);
    // The slots are found by name, Slot0 upwards, as many as a hero can have wake-up attributes.
    // The callback holds a handle to the panel, since it is stored in another component.
    for (int i = 0; i < Constant::HeroMaxWakeAttribute; ++i) {
        eng::GameObject* node = FindWidget(gameObject(), "Window/WakeUpPage/Slots/Slot" + std::to_string(i));
        auto* slot = node != nullptr ? node->GetComponent<WakeUpAttributeItem>() : nullptr;
        if (slot == nullptr) continue;
        const eng::Handle<UIRoleAttribute> self(this);
        slot->onSelectCb = [self, i] {
            if (UIRoleAttribute* panel = self.Get()) panel->SelectSlot(i);
        };
        slots_.emplace_back(*slot);
    }
    const eng::GameObject& root = gameObject();
    // The prices are constants, so writing them once here is enough.
    ShowPrice(root, "Window/AttributePage/WakeUpBtn", Constant::WakeUpCurrencyCount);
    ShowPrice(root, "Window/WakeUpPage/AppraiseBtn", Constant::WakeUpAppraiseCurrencyCount);
    ShowPrice(root, "Window/WakeUpPage/CoinResetBtn", Constant::WakeUpResetCoinCurrencyCount);
    ShowPrice(root, "Window/WakeUpPage/FragmentResetBtn", Constant::WakeUpResetFragmentCurrencyCount);
}

void UIRoleAttribute::OnEnable() {
    LobbyEvent::OnHeroStateChange().AddListener(this, &UIRoleAttribute::OnHeroStateChange);
    LobbyEvent::OnHeroRandomWakeUpAttribute().AddListener(this, &UIRoleAttribute::OnHeroRandomWakeUpAttribute);
    LobbyEvent::OnUpdateRandomCount().AddListener(this, &UIRoleAttribute::OnUpdateRandomCount);
    LobbyEvent::OnUpdateProbabilityUpCount().AddListener(this, &UIRoleAttribute::OnUpdateProbabilityUpCount);
}

void UIRoleAttribute::OnOpen(const std::any& uiData) {
    const auto open = PanelArg<UIRoleAttribute_UIData>(uiData, uiName, PanelArgNeed::Required);
    heroId_ = open.heroId;
    // Forgets the tab of the last opening; otherwise SwitchTab would return early for the same tab
    // and skip its set-up for the new hero.
    tab_ = RoleAttributeTab::None;
    ShowHeader();
    BuildAttributeLines();
    ShowSlots();
    SwitchTab(open.tab == RoleAttributeTab::None ? RoleAttributeTab::Attribute : open.tab);
    // SwitchTab refuses the wake-up tab for a hero that isn't woken up and leaves tab_ at None.
    // Opening with WakeUp for a merely unlocked hero therefore ends on the attribute tab.
    if (tab_ == RoleAttributeTab::None) SwitchTab(RoleAttributeTab::Attribute);
}

HeroState UIRoleAttribute::State() const { return HeroManager::Instance()->GetHeroData(heroId_).state; }

// Redraws all that depends on the hero's state, on opening and after each state change of this
// hero. The locks and the wake-up button go away together once the state is WakeUp.
void UIRoleAttribute::ShowHeader() {
    const HeroConfig* config = ConfigManager::Instance()->Table<HeroConfig>().Get(heroId_);
    const HeroState state = State();
    const bool playable = state == HeroState::Unlock || state == HeroState::WakeUp;
    SetActiveAt(gameObject(), "Window/Header/Figure", config != nullptr && playable);
    if (config != nullptr)
        SetSpriteAt(gameObject(), "Window/Header/Figure", HeroLook::Figure(*config, state == HeroState::WakeUp));
    SetActiveAt(gameObject(), "Window/Header/Lock", state != HeroState::WakeUp);
    SetActiveAt(gameObject(), "Window/Tabs/WakeUpTabBtn/Lock", state != HeroState::WakeUp);
    SetActiveAt(gameObject(), "Window/AttributePage/WakeUpBtn", state != HeroState::WakeUp);
    eng::GameObject* info = FindWidget(gameObject(), "Window/AttributePage/Info");
    if (auto* roleInfo = info != nullptr ? info->GetComponent<RoleInfo>() : nullptr) roleInfo->SetHero(heroId_);
}

void UIRoleAttribute::BuildAttributeLines() {
    // The lines belong to the last hero shown, so they are destroyed before new ones are made;
    // handles skip those already gone.
    for (const auto& line : lines_)
        if (eng::GameObject* node = line.Get()) eng::Destroy(*node);
    lines_.clear();
    eng::GameObject* container = FindWidget(gameObject(), "Window/AttributePage/Lines");
    eng::GameObject* lineTemplate = container != nullptr ? FindWidget(*container, "LineTemplate") : nullptr;
    const HeroConfig* hero = ConfigManager::Instance()->Table<HeroConfig>().Get(heroId_);
    if (lineTemplate == nullptr || hero == nullptr) return;
    // The template sits in the same container as its clones and must not show as a line.
    lineTemplate->SetActive(false);
    // Pointers are sorted in place of the rows, which leaves the config table's own order alone.
    std::vector<const HeroAttributeConfig*> configs;
    for (const auto& config : ConfigManager::Instance()->Table<HeroAttributeConfig>().GetAll())
        configs.push_back(config.get());
    std::stable_sort(configs.begin(), configs.end(),
                     [](const auto* a, const auto* b) { return HeroLook::ByNumericId(a->id, b->id); });
    for (const HeroAttributeConfig* config : configs) {
        eng::GameObject& line = eng::Instantiate(*lineTemplate, container);
        line.SetName("Line_" + config->id);
        line.SetActive(true);
        // The hero's base hp is handed to each line, which works out its own value from it and the
        // prop totals.
        if (auto* item = line.GetComponent<AttributeItem>()) item->SetAttribute(*config, hero->hp);
        lines_.emplace_back(line);
    }
    // The container can't be null here, because the template was found inside it.
    if (auto* rect = container->GetComponent<eng::ui::RectTransform>()) eng::ui::LayoutRebuilder::ForceRebuild(*rect);
}

// Slot i shows entry i of the hero's list, and slots past its end get an empty id, the locked
// look. With two attributes in the list, slots 0 and 1 are filled and the rest are locked.
void UIRoleAttribute::ShowSlots() {
    const HeroData& hero = HeroManager::Instance()->GetHeroData(heroId_);
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (WakeUpAttributeItem* slot = slots_[i].Get())
            slot->SetAttribute(i < hero.wakeUpAttributeList.size() ? hero.wakeUpAttributeList[i] : std::string());
}

void UIRoleAttribute::SwitchTab(RoleAttributeTab tab) {
    if (tab == tab_) return;
    // Guards the wake-up page for taps on its tab as well as for OnOpen. tab_ is still unchanged
    // here, which OnOpen relies on to notice the refusal.
    if (tab == RoleAttributeTab::WakeUp && State() != HeroState::WakeUp) return;
    tab_ = tab;
    const bool wakeUp = tab == RoleAttributeTab::WakeUp;
    SetActiveAt(gameObject(), "Window/AttributePage", !wakeUp);
    SetActiveAt(gameObject(), "Window/WakeUpPage", wakeUp);
    SetActiveAt(gameObject(), "Window/Tabs/AttributeTabBtn/On", !wakeUp);
    SetActiveAt(gameObject(), "Window/Tabs/WakeUpTabBtn/On", wakeUp);
    // Each entry to the wake-up page starts at the first slot with fresh odds, so the buttons
    // never act on a slot chosen on an earlier visit.
    if (wakeUp) {
        SelectSlot(0);
        ShowProbability();
    }
}

// Moves the frame to one slot and clears the others, then updates the buttons, whose choice
// depends on selectedSlot_.
void UIRoleAttribute::SelectSlot(int idx) {
    selectedSlot_ = idx;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (WakeUpAttributeItem* slot = slots_[i].Get()) slot->SetSelected(static_cast<int>(i) == idx);
    ShowSlotButtons();
}

void UIRoleAttribute::ShowSlotButtons() {
    const HeroData& hero = HeroManager::Instance()->GetHeroData(heroId_);
    // The list has no gaps, so an index below its size means a filled slot: with two attributes,
    // slot 1 offers the two resets and slot 2 offers the appraisal.
    const bool filled = static_cast<std::size_t>(selectedSlot_) < hero.wakeUpAttributeList.size();
    SetActiveAt(gameObject(), "Window/WakeUpPage/AppraiseBtn", !filled);
    SetActiveAt(gameObject(), "Window/WakeUpPage/CoinResetBtn", filled);
    SetActiveAt(gameObject(), "Window/WakeUpPage/FragmentResetBtn", filled);
    // Depends on the HeroManager alone and not on the selected slot.
    SetActiveAt(gameObject(), "Window/WakeUpPage/ProbabilityBtn", HeroManager::Instance()->NeedShowProbabilityUpBtn());
}

void UIRoleAttribute::ShowProbability() {
    const int count = HeroManager::Instance()->GetProbabilityUpCount();
    SetTextAt(gameObject(), "Window/WakeUpPage/ProbabilityText", eng::CsFormat(kProbabilityFormat, count));
    // A missing config row empties the tip. Otherwise a count below 1 gives the normal text, and 1
    // or more gives the text for raised odds.
    const auto* common = ConfigManager::Instance()->Single<HeroRandomWakeUpAttributeCommonConfig>();
    SetTextAt(gameObject(), "Window/WakeUpPage/TipText",
              common == nullptr ? std::string()
              : count < 1       ? common->normalDesc
                                : common->probabilityUpDesc);
}

// The slot isn't passed, as waking up concerns the whole hero; the three handlers below act on the
// selected slot.
void UIRoleAttribute::OnWakeUpBtn() { HeroPurchase::WakeUp(heroId_); }
void UIRoleAttribute::OnAppraiseBtn() { HeroPurchase::Appraise(heroId_, selectedSlot_); }
void UIRoleAttribute::OnCoinResetBtn() { HeroPurchase::ResetByCoin(heroId_, selectedSlot_); }
void UIRoleAttribute::OnFragmentResetBtn() { HeroPurchase::ResetByFragment(heroId_, selectedSlot_); }
void UIRoleAttribute::OnProbabilityBtn() { Panels::OpenUI(kRateUpPanel); }

void UIRoleAttribute::OnHeroStateChange(const std::string& heroId) {
    if (heroId != heroId_) return;
    ShowHeader();
    // The header is redrawn for any new state, but the animation plays only when the hero is now
    // woken up.
    if (State() != HeroState::WakeUp) return;
    if (eng::GameObject* anim = FindWidget(gameObject(), "Window/Header/WakeAnim"))
        StartCoroutine(Flash(anim->handle(), kWakeAnimSeconds));
}

// Finds what changed by comparing the hero's list with the id each slot still remembers. If the
// list goes from a, b to a, c, only slot 1 is redrawn and flashes. ShowSlots, used on opening,
// draws the slots without a flash.
void UIRoleAttribute::OnHeroRandomWakeUpAttribute(const std::string& heroId) {
    if (heroId != heroId_) return;
    const HeroData& hero = HeroManager::Instance()->GetHeroData(heroId_);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        WakeUpAttributeItem* slot = slots_[i].Get();
        if (slot == nullptr) continue;
        const std::string att = i < hero.wakeUpAttributeList.size() ? hero.wakeUpAttributeList[i] : std::string();
        if (att == slot->attId()) continue;
        slot->SetAttribute(att);
        if (eng::GameObject* flash = slot->gameObject().Find("Reset"))
            StartCoroutine(Flash(flash->handle(), kSlotResetSeconds));
    }
    // A slot may just have been filled, which swaps the appraisal button for the resets.
    ShowSlotButtons();
}

// Shows a node for some seconds. The node may be destroyed during the wait, so the handle is
// resolved again before hiding it and no pointer is kept across the wait.
eng::Coroutine UIRoleAttribute::Flash(eng::Handle<eng::GameObject> node, float seconds) {
    if (eng::GameObject* n = node.Get()) n->SetActive(true);
    co_await eng::WaitForSeconds(seconds);
    if (eng::GameObject* n = node.Get()) n->SetActive(false);
}

}  // namespace wg
