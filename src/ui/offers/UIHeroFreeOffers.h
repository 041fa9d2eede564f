#pragma once
// The hero offers of the room.
//
// "HeroFree_Panel" (UIHeroFree_UIData): the free hero for one rewarded video
// while its single window runs. Buttons: Window/ClaimBtn, Window/GiveUpBtn.
// Closing with a fly target fades the backdrop while the window shrinks onto
// the room's icon, so the player sees where the offer waits.
//
// "HideHero_Panel" (hero id): the hidden hero, found by waiting out its share
// timer or at once by a share. Buttons: Window/ShareBtn, Window/GoLookBtn,
// Window/CloseBtn.
//
// "AdHero_Panel" (hero id): the hero the cumulative milestones give; its
// button leads there. Buttons: Window/GoBtn, Window/CloseBtn.
#include <functional>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

#include "ui/offers/HeroOfferPanel.h"

namespace wg {

class UIHeroFree : public HeroOfferPanel {
public:
    static constexpr std::string_view kWatchAdDesc = "免费英雄解锁";
    static constexpr float kFlySeconds = 0.3f;
    void OnOpen(const std::any& uiData) override;
    void PlayCloseAnim(std::function<void()> closeCb) override;

protected:
    void Awake() override;

private:
    void OnClaimBtn();
    void OnGiveUpBtn() { CloseUI(); }

    eng::Handle<eng::GameObject> flyTarget_;
};

class UIHideHero : public HeroOfferPanel {
public:
    static constexpr std::string_view kShareDesc = "隐藏英雄分享立即解锁";
    void OnOpen(const std::any& uiData) override;

protected:
    void Awake() override;

private:
    void OnShareBtn();
    void OnGoLookBtn();
    void OnCloseBtn() { CloseUI(); }
};

class UIAdHero : public HeroOfferPanel {
public:
    void OnOpen(const std::any& uiData) override;

protected:
    void Awake() override;

private:
    void OnGoBtn();
    void OnCloseBtn() { CloseUI(); }
};

}  // namespace wg
