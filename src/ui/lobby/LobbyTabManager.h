#pragma once
// The lobby's sliding strip of five pages and its bottom bar, both laid out
// from one number: `progressNum`, the strip position in page widths (the room,
// slot 0, in the middle). Taps on the bar and drags of the strip move it; only
// the shown page stays active once a slide ends. Lives on the lobby scene's
// root, which authors the page list and the paths of the strip and the bar.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/json/Reflect.h"
#include "engine/ui/PointerEvent.h"
#include "framework/MonoSingleton.h"
#include "ui/ILobbyTabs.h"
#include "ui/lobby/TabUIConfig.h"

namespace eng::ui {
class CanvasGroup;
class RectTransform;
}  // namespace eng::ui

namespace wg {

class LoadProgress;
class LobbyBottomButton;
class LobbyTabItem;

inline constexpr float kLobbySlideSeconds = 0.2f;

class LobbyTabManager : public MonoSingleton<LobbyTabManager>, public ILobbyTabs {
public:
    static constexpr std::string_view kTypeName = "LobbyTabManager";

    // Authored.
    std::vector<TabUIConfig> tabUIConfigs;
    std::string tabContainerPath = "SafeArea/TabView/Tabs";
    std::string bottomBtnPath = "SafeArea/BottomBar";

    // Builds the pages, opens their panels (the first reports to `firstUILoad`
    // and completes it) and shows the current page.
    void InitLoad(LoadProgress& firstUILoad);

    void MoveTo(LobbyTabEnum tab, std::function<void()> endCb) override;
    void MoveTo(LobbyTabEnum tab) { MoveTo(tab, {}); }
    // Slides the strip to `progress` (page widths) over 0.2 s, stopping a running slide.
    void MoveToProgress(float progress, std::function<void()> endCb);

    // The strip follows a finger; on release it settles on the nearest page,
    // or on the next one when the finger moved a fifth of a page towards it.
    void BeginDrag();
    void Drag(float deltaPages);
    void EndDrag(float draggedPages);

    // The room's side bar, shown only while the room is the current page.
    void SetSideBar(eng::ui::CanvasGroup& sideBar);

    LobbyTabEnum curTabEnum() const { return curTabEnum_; }
    float progressNum() const { return progressNum_; }
    bool sideBarIsShow() const { return sideBarIsShow_; }
    float tabContainerWidth() const { return tabContainerWidth_; }
    // The page of `tab`, or null.
    LobbyTabItem* TabItem(LobbyTabEnum tab) const;

    ENG_REFLECT(LobbyTabManager, tabUIConfigs, tabContainerPath, bottomBtnPath)

protected:
    void OnAwake() override;
    void OnDestroyIns() override;

private:
    void LoadAllTabUI();
    void LoadTabUI(const TabUIConfig& config);
    void OpenFirstUI(LoadProgress& firstUILoad);
    void OpenOtherUI();
    void RefreshProgress();
    // Activates the pages whose slots lie between `fromSlot` and `toSlot`.
    void ShowTabsBetween(float fromSlot, float toSlot);
    void ShowOtherTab(LobbyTabEnum tab);
    void HideOtherTab();
    void ShowSideBar(bool show);
    float GetTabX(LobbyTabEnum tab) const;

    eng::Handle<eng::ui::RectTransform> tabContainer_;
    eng::Handle<LobbyBottomButton> bottomBtn_;
    eng::Handle<eng::ui::CanvasGroup> sideBar_;
    std::vector<eng::Handle<LobbyTabItem>> tabList_;
    float tabContainerWidth_ = 0.0f;
    LobbyTabEnum curTabEnum_ = LobbyTabEnum::Room;
    float progressNum_ = 0.0f;
    eng::TweenHandle progressTween_;
    eng::TweenHandle sideBarTween_;
    bool sideBarIsShow_ = true;
    ILobbyTabs* previousTabs_ = nullptr;
};

// On the strip's viewport: turns a horizontal drag into strip progress.
class LobbyTabDrag : public eng::Component, public eng::ui::IPointerDragHandler {
public:
    void OnBeginDrag(const eng::ui::PointerEventData& data) override;
    void OnDrag(const eng::ui::PointerEventData& data) override;
    void OnEndDrag(const eng::ui::PointerEventData& data) override;

private:
    // Screen pixels per page width.
    float PageScreenWidth() const;
};

}  // namespace wg
