/*
 * Shows the run's totals and a damage table by weapon, then lets the player double the pay, share
 * the recording or return to the lobby. The figures are read from BattleManager whenever a part is
 * drawn; watchAdRatio_ is the panel's own record of whether the pay was doubled. Opening follows a
 * fixed order: state reset, texts and table filled, recording stopped, screen captured, transition
 * played, and the share pop-up after that. Once the return has begun, leaving_ blocks the buttons.
 */
#include "ui/battle/UIResult.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/BattlePanelNames.h"
#include "battle/WeaponHurtData.h"
#include "config/ConfigManager.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/text/CsFormat.h"
#include "engine/text/CsValueFormat.h"
#include "engine/text/TimeSpanFormat.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "entity/Player.h"
#include "framework/IPanelOpener.h"
#include "framework/PoolManager.h"
#include "framework/SceneFlow.h"
#include "meta/InventoryManager.h"
#include "meta/LevelConfig.h"
#include "meta/UIShareBounceData.h"
#include "platform/WatchAdChannel.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/share/PlatformShareManager.h"
#include "skill/BaseSkill.h"
#include "skill/SkillConfig.h"
#include "ui/PanelWidgets.h"
#include "ui/TranslationManager.h"
#include "ui/battle/BattleHero.h"
#include "ui/battle/SkillIcon.h"

namespace wg {

namespace {

constexpr char kTable[] = "Window/Table";
constexpr char kRowTemplate[] = "Window/Table/Row";

// The switch has no default, so a compiler can warn about a difficulty added without a text; such
// a value gives an empty string.
std::string DifficultyText(LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelDifficulty::Normal: return "普通";
        case LevelDifficulty::Hard: return "困难";
    }
    return {};
}

// A ratio of 1 prints the bare amount. Above that the amount and the ratio are formatted side by
// side: 250 at ratio 2 passes 250 and 2, not 500.
std::string WithRatio(int amount, int ratio) {
    return ratio > 1 ? eng::CsFormat(UIResult::kRatioFormat, amount, ratio) : std::to_string(amount);
}

}  // namespace

void UIResult::Awake() {
    BindClick(*this, "Window/WatchAdBtn", &UIResult::OnWatchAdDoubleRewardBtnClick);
    BindClick(*this, "Window/RecordShareBtn", &UIResult::OnRecordShareBtnClick);
    BindClick(*this, "Window/ReturnBtn", &UIResult::OnReturnMainSceneBtnClick);
}

void UIResult::OnOpen(const std::any& /*uiData*/) {
    // Reset before RefreshView, which prints the ratio: a doubling left from an earlier opening
    // would otherwise show up in the new totals.
    watchAdRatio_ = 1;
    video_.Reset();
    leaving_ = false;
    Panels::CloseUI(kGameOverPanel);
    RefreshView();
    SetActiveAt(gameObject(), "Window/WatchAdBtn", true);
    // The run's recording ends with the run, ready to share.
    if (PlatformShareManager* share = PlatformShareManager::Instance()) share->StopRecordVideo({}, {});
    InitShareVideoBtn();
    TranslationManager* translation = TranslationManager::Instance();
    if (translation == nullptr) {
        CheckShareBounce();
        return;
    }
    // Comes after the view and its buttons are set up, so that the second picture is of the
    // finished result; the first was taken when the game-over panel was confirmed.
    translation->CaptureToSecond();
    const eng::Handle<UIResult> self(this);
    // The share pop-up waits for the transition's callback and is dropped if the panel has closed
    // by then. Without a TranslationManager it is checked at once.
    translation->ShowTranslation([self] {
        if (UIResult* panel = self.Get(); panel != nullptr && !panel->IsClosing()) panel->CheckShareBounce();
    });
}

// Asks for the count and the recording afresh, so it can be called whenever either may have
// changed: on opening, before the pop-up and after a share.
void UIResult::InitShareVideoBtn() {
    PlatformShareManager* share = PlatformShareManager::Instance();
    const bool shown =
        share != nullptr && share->TodayShareVideoCount() >= kShareBtnMinVideoShares && share->HasShareVideo();
    SetActiveAt(gameObject(), "Window/RecordShareBtn", shown);
}

void UIResult::CheckShareBounce() {
    PlatformShareManager* share = PlatformShareManager::Instance();
    if (share == nullptr) return;
    InitShareVideoBtn();  // the day may have turned while the result was up
    // The pop-up and the button look at opposite ends of today's share count: the pop-up allows at
    // most kBonusMaxVideoShares, the button needs at least kShareBtnMinVideoShares. Both need a
    // recorded video.
    if (share->TodayShareVideoCount() > kBonusMaxVideoShares || !share->HasShareVideo()) return;
    const eng::Handle<UIResult> self(this);
    UIShareBounce_UIData data;
    data.shareType = ShareBounceType::VideoShare;
    data.shareCb = [self] {
        if (UIResult* panel = self.Get()) panel->InitShareVideoBtn();
    };
    Panels::OpenUI(kShareBouncePlusPanel, std::move(data));
}

void UIResult::RefreshView() {
    InitTitle();
    InitTotalResult();
    InitSkillHurt();
}

void UIResult::InitTitle() {
    const LevelConfig* level = BattleManager::Instance()->LevelData().LevelConfig();
    // A missing level config gives an empty title, not a lone dash.
    const std::string title = level != nullptr ? level->levelName + "-" + DifficultyText(level->difficultyLevel) : "";
    SetTextAt(gameObject(), "Window/TitleText", title);
}

// DoubleReward calls this again so that the coin and fragment lines pick up the new ratio; the
// amounts themselves stay the run's single ones.
void UIResult::InitTotalResult() {
    const BattleManager& battle = *BattleManager::Instance();
    const eng::GameObject& root = gameObject();
    SetTextAt(root, "Window/CoinCountText", WithRatio(battle.Coin(), watchAdRatio_));
    SetTextAt(root, "Window/FragmentCountText", WithRatio(battle.HeroFragmentCount(), watchAdRatio_));
    SetTextAt(root, "Window/TimeText", eng::FormatMinutesSeconds(battle.BattleTime()));
    SetTextAt(root, "Window/LvText", std::to_string(battle.PlayerData().lv));
    SetTextAt(root, "Window/KillEnemyCountText", std::to_string(battle.HitEnemyCount()));
}

void UIResult::InitSkillHurt() {
    eng::GameObject* table = FindWidget(gameObject(), kTable);
    eng::GameObject* rowTemplate = FindWidget(gameObject(), kRowTemplate);
    if (table == nullptr || rowTemplate == nullptr) return;
    // The rows of an earlier opening go, but the template must stay, as the new rows are cloned
    // from it.
    for (const auto& child : table->children())
        if (child.get() != rowTemplate) eng::Destroy(*child);
    const BattleManager& battle = *BattleManager::Instance();
    std::vector<const WeaponHurtData*> weapons;
    for (const WeaponHurtData& data : battle.WeaponHurtDataDict()) weapons.push_back(&data);
    const int now = battle.BattleTime();
    // The clock is read once, so every comparison uses the same time. The sort is stable, so
    // weapons with equal values keep the order they had in the battle's data.
    std::stable_sort(weapons.begin(), weapons.end(), [now](const WeaponHurtData* a, const WeaponHurtData* b) {
        return a->PerHurt(now) > b->PerHurt(now);
    });
    auto* rect = table->GetComponent<eng::ui::RectTransform>();
    if (rect != nullptr) eng::ui::LayoutRebuilder::ForceRebuild(*rect);  // the table's room, as the screen lays it out
    const int fitting = rect != nullptr ? static_cast<int>(rect->rect().height / kRowHeight) : 0;
    // Filler rows use up the table's height: with 3 weapons and room for 5 rows, 5 are made and
    // the last two get null. With 7 weapons, 7 are made although only 5 fit. The cast above drops
    // a partial row.
    const int rows = std::max(static_cast<int>(weapons.size()), fitting);
    for (int i = 0; i < rows; ++i) {
        eng::GameObject& row = eng::Instantiate(*rowTemplate, table);
        row.SetName("Row" + std::to_string(i));
        row.SetActive(true);
        // The offset is negative because y grows upwards: row 0 stays at 0 and row 2 sits two row
        // heights below it.
        if (auto* place = row.GetComponent<eng::ui::RectTransform>())
            place->SetAnchoredPosition({0.0f, -kRowHeight * static_cast<float>(i)});
        ShowRow(row, i < static_cast<int>(weapons.size()) ? weapons[static_cast<std::size_t>(i)] : nullptr);
    }
}

void UIResult::ShowRow(eng::GameObject& row, const WeaponHurtData* data) {
    // A filler row hides only its content and stays active itself, so it still takes its place in
    // the table.
    SetActiveAt(row, "Content", data != nullptr);
    if (data == nullptr) return;
    const BattleManager& battle = *BattleManager::Instance();
    const SkillConfig* config = ConfigManager::Instance()->Table<SkillConfig>().Get(data->skillId);
    if (eng::GameObject* node = FindWidget(row, "Content/Icon")) {
        if (auto* icon = node->GetComponent<SkillIcon>()) icon->InitSkill(data->skillId, {});
    }
    // Stays 0 when there is no hero or the hero does not hold the skill; EndLv takes it from
    // there.
    int heldLv = 0;
    if (const Player* hero = BattleHero()) {
        if (const BaseSkill* held = hero->GetSkillById(data->skillId)) heldLv = held->Lv();
    }
    // An endTime of 0 means the weapon counts up to the battle clock. Started at 100 with the
    // clock at 400, it shows 300 s; with an endTime of 250 it shows 150 s. The max keeps a start
    // later than the end from giving a negative time.
    const int end = data->endTime != 0 ? data->endTime : battle.BattleTime();
    const int active = std::max(0, end - data->startTime);
    SetTextAt(row, "Content/NameText", config != nullptr ? config->skillName : data->skillId);
    SetTextAt(row, "Content/LvText", "Lv." + std::to_string(data->EndLv(heldLv)));
    SetTextAt(row, "Content/TotalHurtText", std::to_string(data->hurtValue));
    SetTextAt(row, "Content/LifeTimeText", eng::FormatMinutesSeconds(active));
    SetTextAt(row, "Content/PerHurtText", eng::CsToString(data->PerHurt(battle.BattleTime()), "F1"));
}

void UIResult::OnWatchAdDoubleRewardBtnClick() {
    if (leaving_ || watchAdRatio_ > 1) return;
    video_.Show(*this, &UIResult::DoubleReward);
}

// Adds the run's coins and fragments once more, on top of what ending the battle paid: a run with
// 250 coins adds another 250. The ratio is raised before the payment, so a repeated callback stops
// at the check, and before InitTotalResult, which prints it.
void UIResult::DoubleReward() {
    if (watchAdRatio_ > 1) return;  // paid once more at most
    SetActiveAt(gameObject(), "Window/WatchAdBtn", false);
    watchAdRatio_ = 2;
    const BattleManager& battle = *BattleManager::Instance();
    InventoryManager& inventory = *InventoryManager::Instance();
    inventory.AddCurrencyCount(CurrencyType::Coin, battle.Coin());
    inventory.AddCurrencyCount(CurrencyType::Fragment, battle.HeroFragmentCount());
    InitTotalResult();
    WatchAdChannel::OnWatchAd().Invoke(std::string(kDoubleDesc));
}

void UIResult::OnRecordShareBtnClick() {
    PlatformShareManager* share = PlatformShareManager::Instance();
    if (leaving_ || share == nullptr) return;
    const eng::Handle<UIResult> self(this);
    share->ShareVideo(
        [self] {
            if (UIResult* panel = self.Get()) panel->OnRecordShared();
        },
        {}, {});
}

// Runs from the callback given to ShareVideo, so a tap on the button alone earns nothing. The
// share may have changed today's count or the recording, so the button is checked again.
void UIResult::OnRecordShared() {
    InventoryManager& inventory = *InventoryManager::Instance();
    inventory.AddCurrencyCount(kShareReward);
    inventory.ShowGainCurrencyCountTip(kShareReward);
    InitShareVideoBtn();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->ReportShare("Video", kShareDesc);
}

void UIResult::OnReturnMainSceneBtnClick() {
    // A showing video holds back the return, because its callback still needs this panel and the
    // battle's figures.
    if (leaving_ || video_.showing()) return;
    // Set before anything else happens, so a second tap cannot start the scene change again.
    leaving_ = true;
    CloseUI();
    // Emptied before the lobby is entered, so that what the battle left in the pools is not
    // carried over.
    if (PoolManager* pools = PoolManager::Instance()) pools->ClearAll();
    SceneFlow::EnterLobbyScene();
}

}  // namespace wg
