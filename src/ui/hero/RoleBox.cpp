/*
 * Draws one hero card from the hero's config and current state, and turns its button taps into
 * panel openings, unlocks or the start of a battle. Refresh is the single drawing path: it reads
 * the state afresh, caches it in state_, sets the nodes and ends with the unlock area. It runs
 * when a hero is set, when the card is enabled and when the hero's state changes. The button
 * handlers decide by the cached state, so state_ must be refreshed before a tap can act on a new
 * one.
 */
#include "ui/hero/RoleBox.h"

#include <utility>

#include "battle/BattleManager.h"
#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/text/CsFormat.h"
#include "engine/ui/Image.h"
#include "framework/IPanelOpener.h"
#include "meta/HeroConfig.h"
#include "meta/HeroManager.h"
#include "meta/HeroPanelData.h"
#include "meta/HeroPurchase.h"
#include "meta/LobbyEvent.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/share/PlatformShareManager.h"
#include "ui/CountDownTimeItem.h"
#include "ui/LoadSceneManager.h"
#include "ui/PanelWidgets.h"
#include "ui/hero/HeroLook.h"
#include "ui/lobby/RoomPanelNames.h"
#include "ui/offers/CurrencyIcons.h"

namespace wg {

namespace {

const HeroConfig* ConfigOf(const std::string& heroId) {
    return ConfigManager::Instance()->Table<HeroConfig>().Get(heroId);
}

void OpenAttributePanel(const std::string& heroId, RoleAttributeTab tab) {
    Panels::OpenUI(kRoleAttributePanel, UIRoleAttribute_UIData{heroId, tab});
}

}  // namespace

void RoleBox::Awake() {
    BindClick(*this, "", &RoleBox::OnSelectBtn);
    BindClick(*this, "AttributeBtn", &RoleBox::OnAttributeBtn);
    BindClick(*this, "UnlockBtn", &RoleBox::OnUnlockBtn);
    BindClick(*this, "WakeUpBtn", &RoleBox::OnWakeUpBtn);
    BindClick(*this, "EnterBtn", &RoleBox::OnEnterBtn);
}

// Takes the id by value and moves it in, then draws at once, so the card needs no enabling to show
// its hero.
void RoleBox::SetHero(std::string heroId) {
    heroId_ = std::move(heroId);
    Refresh();
}

void RoleBox::SetSelected(bool selected) { SetActiveAt(gameObject(), "Selected", selected); }

void RoleBox::OnEnable() {
    LobbyEvent::OnHeroStateChange().AddListener(this, &RoleBox::OnHeroStateChange);
    // A cloned card can be enabled before SetHero has run; without this check Refresh would log a
    // missing config for the empty id.
    if (!heroId_.empty()) Refresh();
}

void RoleBox::OnHeroStateChange(const std::string& heroId) {
    // The event reaches the listeners for whichever hero changed, so a card ignores the ids of
    // others.
    if (heroId == heroId_) Refresh();
}

void RoleBox::Refresh() {
    const HeroConfig* config = ConfigOf(heroId_);
    // Nothing has been touched yet at this point, so a card with an unknown id keeps its previous
    // look and its previous state_.
    if (config == nullptr) {
        eng::Log::Error("英雄配置不存在, heroId: {}", heroId_);
        return;
    }
    state_ = HeroManager::Instance()->GetHeroData(heroId_).state;
    const bool seen = state_ != HeroState::UnFind;
    // Playable means unlocked or woken up. A hero that is found but still waits for its unlock is
    // seen without being playable: it shows its figure in the lock colour and has no enter,
    // attribute or wake-up button.
    const bool playable = state_ == HeroState::Unlock || state_ == HeroState::WakeUp;
    const eng::GameObject& root = gameObject();

    const std::string bg = HeroLook::CardBackground(*config);
    SetActiveAt(root, "Bg", !bg.empty());
    if (!bg.empty()) SetSpriteAt(root, "Bg", bg);
    SetActiveAt(root, "Unseen", !seen);
    SetActiveAt(root, "Figure", seen);
    if (seen) {
        // Only the WakeUp state asks for the woken figure; the other seen states share the normal
        // one.
        SetSpriteAt(root, "Figure", HeroLook::Figure(*config, state_ == HeroState::WakeUp));
        eng::GameObject* figure = FindWidget(root, "Figure");
        // The tint goes straight to the Image, which may be absent, so both the node and the
        // component are checked.
        if (auto* image = figure != nullptr ? figure->GetComponent<eng::ui::Image>() : nullptr)
            image->SetColor(playable ? spineUnlockColor : spineLockColor);
    }
    SetTextAt(root, "Name", seen ? config->heroName : std::string("???"));
    const std::string skillIcon = HeroLook::SignatureSkillIcon(*config);
    // Visibility follows the skill id and not the icon, so an unseen hero doesn't give its skill
    // away.
    SetActiveAt(root, "Skill", seen && !config->FirstSkillId().empty());
    if (!skillIcon.empty()) SetSpriteAt(root, "Skill/Icon", skillIcon);
    SetActiveAt(root, "WokenMark", state_ == HeroState::WakeUp);
    SetActiveAt(root, "NotFoundBtn", !seen);
    // The authored forBattleChoice flag splits the playable buttons: off gives attributes and
    // wake-up, on gives only the enter button.
    SetActiveAt(root, "AttributeBtn", playable && !forBattleChoice);
    SetActiveAt(root, "WakeUpBtn", playable && !forBattleChoice);
    SetActiveAt(root, "WakeUpBtn/Lit", state_ == HeroState::WakeUp);
    SetActiveAt(root, "EnterBtn", playable && forBattleChoice);
    // Must come after state_ is set above, because the unlock area reads the cached state.
    ShowUnlockArea();
}

// Shows how the hero can be unlocked, by share or by price, and hides the area in any state but
// NeedUnlock. The two ways use the same button, so each sets the price nodes and the label itself
// and leaves nothing over from the other.
void RoleBox::ShowUnlockArea() {
    const eng::GameObject& root = gameObject();
    const HeroConfig* config = ConfigOf(heroId_);
    const bool waiting = config != nullptr && state_ == HeroState::NeedUnlock;
    SetActiveAt(root, "UnlockBtn", waiting);
    // Hidden first and turned on again only by a share unlock with time left, so the early returns
    // below need no clean-up.
    SetActiveAt(root, "ShareTime", false);
    if (!waiting) return;
    switch (config->unlockType) {
        case HeroUnlockType::Share: {
            SetActiveAt(root, "UnlockBtn/PriceIcon", false);
            SetActiveAt(root, "UnlockBtn/PriceText", false);
            SetTextAt(root, "UnlockBtn/Label", std::string(kShareUnlockText));
            const std::int64_t left = HeroManager::Instance()->GetHeroData(heroId_).GetShareUnlockLeftTime();
            eng::GameObject* timer = FindWidget(root, "ShareTime");
            // With no time left the timer stays hidden and no new countdown starts, which also
            // keeps the Refresh made at the countdown's end from arming another.
            if (timer == nullptr || left <= 0) return;
            timer->SetActive(true);
            if (auto* countDown = timer->GetComponent<CountDownTimeItem>()) {
                // The countdown can outlive the card, so its callback holds a handle and not
                // `this`. The time unlock is checked first, whether or not the card still exists,
                // and then the card redraws with the resulting state.
                const eng::Handle<RoleBox> self(this);
                countDown->Init(left, [self] {
                    HeroManager::Instance()->CheckHeroTimeUnlock();
                    if (RoleBox* box = self.Get()) box->Refresh();
                });
            }
            return;
        }
        case HeroUnlockType::Currency:
            SetActiveAt(root, "UnlockBtn/PriceIcon", true);
            SetActiveAt(root, "UnlockBtn/PriceText", true);
            SetSpriteAt(root, "UnlockBtn/PriceIcon", std::string(CurrencyIconSprite(config->currencyCount.type)));
            SetTextAt(root, "UnlockBtn/PriceText", eng::CsFormat("{0}", config->currencyCount.count));
            SetTextAt(root, "UnlockBtn/Label", std::string(kUnlockText));
            return;
        case HeroUnlockType::None: break;
    }
    // Reached only when no unlock way matched, since Share and Currency return above. The button
    // shown earlier is hidden again because a tap on it would do nothing.
    eng::Log::Error("没填解锁方式, heroId: {}", heroId_);
    SetActiveAt(root, "UnlockBtn", false);
}

// Only announces the tap; the Selected mark is set from outside through SetSelected.
void RoleBox::OnSelectBtn() { LobbyEvent::OnSelectRole().Invoke(heroId_); }

void RoleBox::OnAttributeBtn() { OpenAttributePanel(heroId_, RoleAttributeTab::Attribute); }

void RoleBox::OnUnlockBtn() {
    const HeroConfig* config = ConfigOf(heroId_);
    if (config == nullptr || state_ != HeroState::NeedUnlock) return;
    if (config->unlockType == HeroUnlockType::Currency) {
        HeroPurchase::UnlockByCurrency(heroId_);
        return;
    }
    if (config->unlockType != HeroUnlockType::Share) return;
    PlatformShareManager& share = *PlatformShareManager::Instance();
    // The share ends later, so the callback owns a copy of the id and doesn't touch the card,
    // which may be gone or show another hero by then.
    const std::string heroId = heroId_;
    share.ShareMsgByTemplateId(share.templateIds().shareHero,
                               [heroId] {
                                   // The share is reported only when it really unlocked the hero.
                                   if (HeroPurchase::UnlockByShare(heroId))
                                       AnalyticsManager::Instance()->ReportShare("Friend", kShareDesc);
                               },
                               {}, {});
}

void RoleBox::OnWakeUpBtn() {
    if (state_ == HeroState::WakeUp) {
        OpenAttributePanel(heroId_, RoleAttributeTab::WakeUp);
    } else if (state_ == HeroState::Unlock) {
        // A hero that is unlocked but not woken up gets the attribute tab, with a message on top
        // saying why it isn't the wake-up tab.
        OpenAttributePanel(heroId_, RoleAttributeTab::Attribute);
        Panels::OpenMsgBox(kNotWokenText);
    }
}

void RoleBox::OnEnterBtn() {
    if (state_ != HeroState::Unlock && state_ != HeroState::WakeUp) return;
    BattleManager& battle = *BattleManager::Instance();
    battle.SetIsResumeBattle(false);
    // The hero and the cleared resume flag are set before the scene change, so they are in place
    // when the battle scene is entered.
    HeroManager::Instance()->SelectHero(heroId_);
    battle.SetBattleHeroId(heroId_);
    // The choice is made: the lobby's panels must not stay over the battle and take its taps.
    Panels::CloseUI(kRoleSelectPanel);
    Panels::CloseUI(kMapSelectPanel);
    if (LoadSceneManager* scenes = LoadSceneManager::Instance()) scenes->EnterBattleScene();
}

}  // namespace wg
