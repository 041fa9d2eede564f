/*
 * Moves the lobby's page strip and bottom bar together from one number, progressNum_, the strip
 * position in pages from -2 to 2. InitLoad measures the strip, creates the pages and opens their
 * panels, and has to run before anything moves. Taps arrive through MoveTo and drags through
 * LobbyTabDrag; both settle in MoveToProgress, whose tween updates progressNum_ and calls
 * RefreshProgress. Pages are activated before they slide into view, and HideOtherTab leaves just
 * the current one active once the strip rests.
 */
#include "ui/lobby/LobbyTabManager.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TweenManager.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "ui/LoadProgress.h"
#include "ui/PanelTweens.h"
#include "ui/PanelWidgets.h"
#include "ui/lobby/LobbyBottomButton.h"
#include "ui/lobby/LobbyTabItem.h"

namespace wg {

namespace {

constexpr float kMinSlot = -2.0f;
constexpr float kMaxSlot = 2.0f;
constexpr float kFlickPages = 0.2f;  // a drag this far settles on the next page

// Has to agree with LobbyBottomButtonItem::slot(), or the bar would highlight a different tab from
// the page shown.
float SlotOf(LobbyTabEnum tab) { return static_cast<float>(tab) - 2.0f; }

}  // namespace

void LobbyTabManager::OnAwake() { previousTabs_ = ILobbyTabs::Install(this); }

void LobbyTabManager::OnDestroyIns() {
    // Restores the earlier instance only while this one is still installed, so a manager installed
    // later is not displaced.
    if (ILobbyTabs::Current() == this) ILobbyTabs::Install(previousTabs_);
    eng::Runtime::Get().tweens().Kill(progressTween_);
    eng::Runtime::Get().tweens().Kill(sideBarTween_);
}

void LobbyTabManager::InitLoad(LoadProgress& firstUILoad) {
    eng::GameObject* container = FindWidget(gameObject(), tabContainerPath);
    eng::GameObject* bar = FindWidget(gameObject(), bottomBtnPath);
    // Widths are read just below and in LobbyBottomButton::Init, so the layout must be up to date
    // first.
    if (auto* root = gameObject().GetComponent<eng::ui::RectTransform>()) eng::ui::LayoutRebuilder::ForceRebuild(*root);
    if (container != nullptr) {
        if (auto* rect = container->GetComponent<eng::ui::RectTransform>()) {
            tabContainer_ = rect;
            tabContainerWidth_ = rect->rect().width;
        }
    }
    if (bar != nullptr) bottomBtn_ = bar->GetComponent<LobbyBottomButton>();
    // Comes after the container's width is stored, because GetTabX places each page by it: at
    // width 1000, slot 1 sits at x 1000.
    LoadAllTabUI();
    if (LobbyBottomButton* bottom = bottomBtn_.Get()) bottom->Init();
    OpenFirstUI(firstUILoad);
    OpenOtherUI();
    progressNum_ = SlotOf(curTabEnum_);
    RefreshProgress();
    HideOtherTab();
}

void LobbyTabManager::LoadAllTabUI() {
    for (const TabUIConfig& config : tabUIConfigs) LoadTabUI(config);
}

void LobbyTabManager::LoadTabUI(const TabUIConfig& config) {
    eng::ui::RectTransform* container = tabContainer_.Get();
    if (container == nullptr) {
        eng::Log::Error("大厅缺少页签容器: {}", tabContainerPath);
        return;
    }
    eng::GameObject& page = container->gameObject().CreateChild(std::string(LobbyTabName(config.tabEnum)));
    auto& rect = page.AddComponent<eng::ui::RectTransform>();
    rect.SetStretch();
    rect.SetAnchoredPosition({GetTabX(config.tabEnum), 0.0f});
    auto& item = page.AddComponent<LobbyTabItem>();
    item.tabEnum = config.tabEnum;
    item.uiPath = config.uiPath;
    tabList_.emplace_back(item);
}

// The first page is the first entry of tabUIConfigs, whatever curTabEnum_ is. The progress
// callback keeps a reference to firstUILoad, so that object must outlive the load.
void LobbyTabManager::OpenFirstUI(LoadProgress& firstUILoad) {
    LobbyTabItem* first = tabList_.empty() ? nullptr : tabList_.front().Get();
    if (first == nullptr) {
        firstUILoad.Complete();
        return;
    }
    // The manager reports 1 once the template arrived, whether or not it opened,
    // so a broken page never holds the loading screen.
    first->OpenUI({}, [&firstUILoad](float fraction) {
        if (fraction >= 1.0f) {
            firstUILoad.Complete();
        } else {
            firstUILoad.SetProgress(fraction);
        }
    });
}

void LobbyTabManager::OpenOtherUI() {
    for (std::size_t i = 1; i < tabList_.size(); ++i)
        if (LobbyTabItem* page = tabList_[i].Get()) page->OpenUI({}, {});
}

LobbyTabItem* LobbyTabManager::TabItem(LobbyTabEnum tab) const {
    for (const auto& handle : tabList_)
        if (LobbyTabItem* page = handle.Get(); page != nullptr && page->tabEnum == tab) return page;
    return nullptr;
}

float LobbyTabManager::GetTabX(LobbyTabEnum tab) const { return tabContainerWidth_ * SlotOf(tab); }

void LobbyTabManager::MoveTo(LobbyTabEnum tab, std::function<void()> endCb) {
    // A move to the current tab calls endCb at once and starts no slide.
    if (tab == curTabEnum_) {
        if (endCb) endCb();
        return;
    }
    // Must precede the assignment below: ShowOtherTab reads curTabEnum_ as the starting page.
    // Afterwards the range would hold just the target, and the pages in between would slide past
    // inactive.
    ShowOtherTab(tab);
    curTabEnum_ = tab;
    ShowSideBar(tab == LobbyTabEnum::Room);
    const eng::Handle<LobbyTabManager> self(this);
    MoveToProgress(SlotOf(tab), [self, endCb = std::move(endCb)] {
        if (LobbyTabManager* tabs = self.Get()) tabs->HideOtherTab();
        if (endCb) endCb();
    });
}

void LobbyTabManager::MoveToProgress(float progress, std::function<void()> endCb) {
    auto& tweens = eng::Runtime::Get().tweens();
    // One tween at a time may write progressNum_. The new one starts from the current value, so an
    // interrupted slide continues without a jump, and it takes kLobbySlideSeconds whatever the
    // distance.
    tweens.Kill(progressTween_);
    const eng::Handle<LobbyTabManager> self(this);
    const eng::TweenTarget target{this, [self] { return self.IsAlive(); }};
    progressTween_ = tweens
                         .To(
                             target, [self] { return self ? self->progressNum_ : 0.0f; },
                             [self](float p) {
                                 if (!self) return;
                                 self->progressNum_ = p;
                                 self->RefreshProgress();
                             },
                             progress, kLobbySlideSeconds)
                         .OnComplete([self, endCb = std::move(endCb)] {
                             // Cleared before endCb runs, so that a slide started by endCb keeps
                             // its own handle.
                             if (LobbyTabManager* tabs = self.Get()) tabs->progressTween_ = {};
                             if (endCb) endCb();
                         });
}

void LobbyTabManager::RefreshProgress() {
    // The strip moves against the progress: at progress 1 and width 1000 it sits at -1000, which
    // brings the page at x 1000 to the centre.
    if (eng::ui::RectTransform* strip = tabContainer_.Get())
        strip->SetAnchoredPosition({-progressNum_ * tabContainerWidth_, strip->anchoredPosition().y});
    if (LobbyBottomButton* bottom = bottomBtn_.Get()) bottom->InitProgressNum(progressNum_);
}

void LobbyTabManager::ShowTabsBetween(float fromSlot, float toSlot) {
    const float low = std::min(fromSlot, toSlot);
    const float high = std::max(fromSlot, toSlot);
    for (const auto& handle : tabList_) {
        LobbyTabItem* page = handle.Get();
        if (page == nullptr) continue;
        const float slot = SlotOf(page->tabEnum);
        // Only activates, so pages already passed stay active until HideOtherTab.
        if (slot >= low && slot <= high) page->gameObject().SetActive(true);
    }
}

void LobbyTabManager::ShowOtherTab(LobbyTabEnum tab) { ShowTabsBetween(SlotOf(curTabEnum_), SlotOf(tab)); }

void LobbyTabManager::HideOtherTab() {
    for (const auto& handle : tabList_)
        if (LobbyTabItem* page = handle.Get()) page->gameObject().SetActive(page->tabEnum == curTabEnum_);
}

void LobbyTabManager::BeginDrag() {
    // Stops a running slide so it does not pull against the finger; progressNum_ stays where it
    // was and the drag goes on from there.
    eng::Runtime::Get().tweens().Kill(progressTween_);
    progressTween_ = {};
}

void LobbyTabManager::Drag(float deltaPages) {
    progressNum_ = std::clamp(progressNum_ + deltaPages, kMinSlot, kMaxSlot);
    // At progress 0.3 these are slots 0 and 1, the two pages partly in view; at a whole number it
    // is one page.
    ShowTabsBetween(std::floor(progressNum_), std::ceil(progressNum_));
    RefreshProgress();
}

void LobbyTabManager::EndDrag(float draggedPages) {
    float target = std::round(progressNum_);
    // From slot 0, a drag of 0.3 rounds back to 0 and is pushed on to 1, while a drag of 0.6
    // already rounds to 1 and gets no extra step. The clamp below undoes a push past either end.
    if (std::fabs(draggedPages) >= kFlickPages && target == SlotOf(curTabEnum_))
        target += draggedPages > 0.0f ? 1.0f : -1.0f;
    target = std::clamp(target, kMinSlot, kMaxSlot);
    const auto tab = static_cast<LobbyTabEnum>(static_cast<int>(target) + 2);
    if (tab != curTabEnum_) {
        MoveTo(tab);
        return;
    }
    // MoveTo would return early for the current tab and leave the strip between pages, so the
    // slide back is started directly.
    const eng::Handle<LobbyTabManager> self(this);
    MoveToProgress(target, [self] {
        if (LobbyTabManager* tabs = self.Get()) tabs->HideOtherTab();
    });
}

// Applies the recorded state without a fade, including one that ShowSideBar set before the group
// was known.
void LobbyTabManager::SetSideBar(eng::ui::CanvasGroup& sideBar) {
    sideBar_ = sideBar;
    sideBar.SetAlpha(sideBarIsShow_ ? 1.0f : 0.0f);
    sideBar.SetBlocksRaycasts(sideBarIsShow_);
}

void LobbyTabManager::ShowSideBar(bool show) {
    if (show == sideBarIsShow_) return;
    sideBarIsShow_ = show;
    eng::ui::CanvasGroup* group = sideBar_.Get();
    if (group == nullptr) return;
    // Input switches at once, while only the alpha fades.
    group->SetBlocksRaycasts(show);
    eng::Runtime::Get().tweens().Kill(sideBarTween_);
    const eng::Handle<LobbyTabManager> self(this);
    sideBarTween_ = FadeGroup(eng::TweenTarget{this, [self] { return self.IsAlive(); }}, *group, show ? 1.0f : 0.0f,
                              kLobbySlideSeconds);
}

void LobbyTabDrag::OnBeginDrag(const eng::ui::PointerEventData&) {
    if (LobbyTabManager* tabs = LobbyTabManager::Instance()) tabs->BeginDrag();
}

void LobbyTabDrag::OnDrag(const eng::ui::PointerEventData& data) {
    const float width = PageScreenWidth();
    LobbyTabManager* tabs = LobbyTabManager::Instance();
    // Dragging the strip left brings the page on the right.
    if (tabs != nullptr && width > 0.0f) tabs->Drag(-data.delta.x / width);
}

void LobbyTabDrag::OnEndDrag(const eng::ui::PointerEventData& data) {
    const float width = PageScreenWidth();
    LobbyTabManager* tabs = LobbyTabManager::Instance();
    // A press at 600 released at 300 on a 1000-wide page gives 0.3. EndDrag is called even at zero
    // width, since BeginDrag stopped the slide and the strip still has to settle.
    if (tabs != nullptr) tabs->EndDrag(width > 0.0f ? -(data.position.x - data.pressPosition.x) / width : 0.0f);
}

float LobbyTabDrag::PageScreenWidth() const {
    const auto* rect = gameObject().GetComponent<eng::ui::RectTransform>();
    return rect != nullptr ? rect->screenRect().width : 0.0f;
}

}  // namespace wg
