/*
 * Draws skill offers for the hero, shows them as cards and applies what the player takes before
 * the run resumes. Two members belong together: the offer list, and upInfoCount_, which says how
 * many offers from the front may be taken; cards, taps and take-all keep to that limit. OnOpen has
 * to load the synthesis dictionary before the first draw, since a draw, a re-roll included, reads
 * it.
 */
#include "ui/battle/UILvUp.h"

#include "battle/BattleManager.h"
#include "battle/BattlePanelNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "entity/Player.h"
#include "framework/IPanelOpener.h"
#include "ui/PanelWidgets.h"
#include "ui/battle/BattleDiceOffer.h"
#include "ui/battle/BattleHero.h"
#include "ui/battle/LvUpInfoView.h"

namespace wg {

void UILvUp::Awake() {
    for (int i = 0;; ++i) {
        eng::GameObject* card = gameObject().Find("Window/Cards/Card" + std::to_string(i));
        if (card == nullptr) break;
        // A card without an LvUpInfoView still gets its entry, an empty handle that RefreshView
        // skips, so list index and card number stay equal.
        lvUpInfoViewList_.emplace_back(card->GetComponent<LvUpInfoView>());
        if (auto* button = card->GetComponent<eng::ui::Button>())
            button->onClick().AddListener(
                *this, [this, i] { OnLvUpClick(i); }, eng::OwnerBound::Span::UntilDestroyed);
    }
    if (lvUpInfoViewList_.empty()) eng::Log::Error("面板缺少控件: {}/Window/Cards/Card0", gameObject().name());
    BindClick(*this, "Window/ChangeBtn", &UILvUp::OnChangeBtnClick);
    BindClick(*this, "Window/AllNeedBtn", &UILvUp::OnAllNeedBtnClick);
    BindClick(*this, "Window/CombinBtn", &UILvUp::OnCombinBtnClick);
}

// Unscaled time is used so that the time scale can neither stretch nor stop the wait: opened at
// 20.0, the panel takes taps from 20.3 on.
bool UILvUp::TakesTaps() const { return eng::Runtime::Get().time().unscaledTime() - openedAt_ >= kIgnoreTapSeconds; }

void UILvUp::OnOpen(const std::any& /*uiData*/) {
    openedAt_ = eng::Runtime::Get().time().unscaledTime();
    synthesisDict_ = LvUpOffers::LoadSkillSynthesisDict();
    LoadUpSkillData();
    RefreshView();
}

void UILvUp::LoadUpSkillData() {
    lvUpInfoDataList_.clear();
    const Entity* hero = BattleHero();
    if (hero == nullptr) {
        eng::Log::Error("升级面板找不到主角: {}", uiName);
        return;
    }
    eng::Random& random = eng::Random::Shared();
    upInfoCount_ = LvUpOffers::RollUpInfoCount(*hero, random);
    lvUpInfoDataList_ =
        LvUpOffers::LoadUpSkillData(*hero, BattleManager::Instance()->PlayerData().lv, synthesisDict_, random);
}

void UILvUp::RefreshView() {
    for (std::size_t i = 0; i < lvUpInfoViewList_.size(); ++i) {
        LvUpInfoView* view = lvUpInfoViewList_[i].Get();
        if (view == nullptr) continue;
        const bool shown = i < lvUpInfoDataList_.size();
        view->gameObject().SetActive(shown);
        // An offer beyond the usable count keeps its card visible but passes null: with 4 offers
        // and a count of 3, cards 0 to 2 get their data and card 3 gets null.
        if (shown) view->Init(static_cast<int>(i) < upInfoCount_ ? &lvUpInfoDataList_[i] : nullptr);
    }
}

void UILvUp::OnLvUpClick(int idx) {
    Entity* hero = BattleHero();
    // Both limits are needed: after a re-roll upInfoCount_ is kMaxOffers even if fewer offers were
    // drawn.
    if (!TakesTaps() || idx < 0 || idx >= static_cast<int>(lvUpInfoDataList_.size()) || idx >= upInfoCount_ ||
        hero == nullptr)
        return;
    const LvUpInfoData taken = lvUpInfoDataList_[static_cast<std::size_t>(idx)];
    LvUpOffers::GainLvUpSkillData(taken, *hero);
    CloseAndResume();
}

void UILvUp::OnChangeBtnClick() {
    if (!TakesTaps()) return;
    const eng::Handle<UILvUp> self(this);
    // TakesTaps guards only the tap. The payment may be answered later, so the callback checks
    // again that the panel exists and is not closing.
    BattleDiceOffer::SpendOrWatchAd(LvUpOffers::kRerollDice, [self] {
        if (UILvUp* panel = self.Get(); panel != nullptr && !panel->IsClosing()) panel->Reroll();
    });
}

void UILvUp::Reroll() {
    LoadUpSkillData();
    // Must follow the load, which rolls a usable count of its own, and precede the refresh, which
    // reads it.
    upInfoCount_ = LvUpOffers::kMaxOffers;
    RefreshView();
}

void UILvUp::OnAllNeedBtnClick() {
    if (!TakesTaps()) return;
    const eng::Handle<UILvUp> self(this);
    BattleDiceOffer::SpendOrWatchAd(LvUpOffers::kTakeAllDice, [self] {
        if (UILvUp* panel = self.Get(); panel != nullptr && !panel->IsClosing()) panel->TakeAll();
    });
}

void UILvUp::TakeAll() {
    Entity* hero = BattleHero();
    if (hero == nullptr) return;
    const std::vector<LvUpInfoData> offers = lvUpInfoDataList_;
    // Stops at the shorter of the two limits, so offers that are shown but not usable are not
    // given.
    for (std::size_t i = 0; i < offers.size() && static_cast<int>(i) < upInfoCount_; ++i)
        LvUpOffers::GainLvUpSkillData(offers[i], *hero);
    CloseAndResume();
}

// Opens on top without closing this panel; UICombinList::OnClose then finds the level-up panel
// open and leaves the battle paused.
void UILvUp::OnCombinBtnClick() { Panels::OpenUI(kCombinListPanel); }

void UILvUp::CloseAndResume() {
    CloseUI();
    if (BattleManager* battle = BattleManager::Instance()) battle->ResumeBattle();
}

}  // namespace wg
