/*
 * Drives the main battle screen: the clock and boss countdown, skill icons, counters, boss health
 * and the double speed. Awake finds the widgets and binds the buttons; OnEnable adds the
 * listeners, whose handlers write the new values. The battle time event does the most: it counts
 * down the double speed, redraws the time and may raise the double-speed tip.
 * doubleSpeedDurationTime_ holds what is left and inPauseDoubleSpeed_ whether it is suspended, and
 * starting, suspending or ending it sets the engine's time scale to match. Both double-speed
 * dialogs pause the run first and resume it through their callbacks.
 */
#include "ui/battle/UIBattle.h"

#include <fmt/format.h>

#include <iterator>

#include "battle/BattleEvent.h"
#include "battle/BattleManager.h"
#include "battle/BattlePanelNames.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/text/CsFormat.h"
#include "engine/text/TimeSpanFormat.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "entity/Player.h"
#include "framework/IPanelOpener.h"
#include "meta/CommonDataManager.h"
#include "meta/LevelConfig.h"
#include "platform/WatchAdChannel.h"
#include "platform/ads/AdsManager.h"
#include "platform/share/PlatformShareManager.h"
#include "skill/BaseSkill.h"
#include "ui/PanelWidgets.h"
#include "ui/UIManager.h"
#include "ui/UIMap.h"
#include "ui/UIMessage.h"
#include "ui/battle/BossHP.h"
#include "ui/battle/LevelBossIcon.h"
#include "ui/battle/SkillIcon.h"
#include "ui/battle/UIDoubleSpeedTip.h"
#include "world/BattleScene.h"

namespace wg {
namespace {

void SetTimeScale(float scale) { eng::Runtime::Get().time().SetTimeScale(scale); }

// A free function, so the dialogs can keep it as a callback that does not depend on this panel
// still existing.
void ResumeBattle() {
    if (BattleManager* battle = BattleManager::Instance()) battle->ResumeBattle();
}

// Null when no battle manager exists; callers must check.
const LevelConfig* CurrentLevel() {
    const BattleManager* battle = BattleManager::Instance();
    return battle != nullptr ? battle->LevelData().LevelConfig() : nullptr;
}

}  // namespace

void UIBattle::Awake() {
    const eng::GameObject& root = gameObject();
    if (eng::GameObject* list = FindWidget(root, skillIconsPath)) {
        for (const auto& child : list->children()) {
            // A child without a SkillIcon takes no place in the list, so the positions
            // RefreshSkillList works with count icons, not children.
            if (auto* icon = child->GetComponent<SkillIcon>()) skillIcons_.emplace_back(icon);
        }
    }
    if (eng::GameObject* node = FindWidget(root, bossHpPath)) bossHpComp_ = node->GetComponent<BossHP>();
    if (eng::GameObject* node = FindWidget(root, finalBossIconPath))
        finalBossIcon_ = node->GetComponent<LevelBossIcon>();
    BindClick(*this, bossTipBtnPath, &UIBattle::OnBossTipBtnClick);
    BindClick(*this, pauseBtnPath, &UIBattle::OnPauseBtnClick);
    BindClick(*this, mapBtnPath, &UIBattle::OnMapBtnClick);
    BindClick(*this, combinBtnPath, &UIBattle::OnCombinBtnClick);
    BindClick(*this, doubleSpeedBtnPath, &UIBattle::OnDoubleSpeedBtnClick);
}

void UIBattle::Start() {
    if (BattleScene* scene = BattleScene::Instance()) player_ = scene->player();
    // battleTime_ starts at 0 and is not reset here: a resumed run's prestart
    // may already have shown its time before this first frame.
    RefreshTime();
    // Needs player_, which is set above; without a hero all icons are blanked.
    RefreshSkillList();
    RefreshDoubleSpeedTime();
    // The bar stays hidden until a boss health event with health left shows it.
    if (BossHP* boss = bossHpComp_.Get()) boss->HideBossHp();
    // The run records itself, so that its result can offer the video share;
    // a recording the player started goes on.
    if (PlatformShareManager* share = PlatformShareManager::Instance()) share->AutoRecordVideo();
}

void UIBattle::OnEnable() {
    BattleEvent::OnBattleTimeChange().AddListener(this, &UIBattle::OnBattleTimeChange);
    BattleEvent::OnAddSkill().AddListener(this, &UIBattle::OnAddSkill);
    BattleEvent::OnRemoveSkill().AddListener(this, &UIBattle::OnRemoveSkill);
    BattleEvent::OnAddCoin().AddListener(this, &UIBattle::OnAddCoin);
    BattleEvent::OnAddHitEnemyCount().AddListener(this, &UIBattle::OnAddHitEnemyCount);
    BattleEvent::OnAddHeroFragment().AddListener(this, &UIBattle::OnAddHeroFragment);
    BattleEvent::OnBossHpChange().AddListener(this, &UIBattle::OnBossHpChange);
    BattleEvent::OnBattlePrestart().AddListener(this, &UIBattle::OnBattlePrestart);
}

void UIBattle::SetText(const std::string& path, std::string_view text) const { SetTextAt(gameObject(), path, text); }

void UIBattle::OnBattlePrestart() {
    const LevelConfig* level = CurrentLevel();
    // The boss icon needs the level's config; the time below is taken over even when that is
    // missing.
    if (LevelBossIcon* icon = finalBossIcon_.Get(); icon != nullptr && level != nullptr)
        icon->Init(level->finalBossId, {});
    if (const BattleManager* battle = BattleManager::Instance()) battleTime_ = battle->BattleTime();
    RefreshTime();
}

void UIBattle::RefreshTime() {
    const int t = battleTime_;
    // Whole minutes and the seconds left over: 75 gives 1 and 15.
    clockPattern_.To(formatted_, t / 60, t % 60);
    SetText(timeTextPath, formatted_);
    const int left = kFinalBossTime - t;
    // From the boss's time on, the countdown gives way to fixed texts and the rest is skipped, so
    // `left` is above zero below.
    if (left <= 0) {
        SetText(bossCountDownTextPath, kBossArrivedText);
        SetText(levelProgressTextPath, "关卡进度：100%");
        return;
    }
    // "mm:ss", both with two digits.
    formatted_.clear();
    // format_to appends, so the buffer must be emptied first or the clock text would stay in
    // front. With 125 seconds left it writes "02:05".
    fmt::format_to(std::back_inserter(formatted_), "{:02}:{:02}", left / 60, left % 60);
    SetText(bossCountDownTextPath, formatted_);
    // Both sides are cast to float because an integer division would give 0 all the way to the
    // boss.
    const float progress = static_cast<float>(t) / static_cast<float>(kFinalBossTime);
    if (eng::GameObject* node = FindWidget(gameObject(), levelProgressSliderPath)) {
        if (auto* slider = node->GetComponent<eng::ui::Slider>()) slider->SetNormalizedValue(progress);
    }
    progressPattern_.To(formatted_, static_cast<double>(progress));
    SetText(levelProgressTextPath, formatted_);
}

void UIBattle::OnBattleTimeChange(int time) {
    battleTime_ = time;
    // The double speed loses one only on even battle seconds: with 2 left, time 10 makes it 1, 11
    // changes nothing and 12 ends it. While it is suspended nothing is taken off.
    if (!inPauseDoubleSpeed_ && time % 2 == 0 && doubleSpeedDurationTime_ > 0) {
        --doubleSpeedDurationTime_;
        if (doubleSpeedDurationTime_ == 0) EndDoubleSpeed();
    }
    RefreshTime();
    // At zero there is nothing to redraw: if it has just run out, EndDoubleSpeed has already
    // switched the display.
    if (doubleSpeedDurationTime_ != 0) RefreshDoubleSpeedTime();
    CheckOpenDoubleSpeedTip();
}

// Shared by the countdown and CancelDoubleSpeed. Both bring the remaining time to zero first,
// since the refresh reads it to choose between icon and text. Clearing the suspended flag keeps a
// later ResumeDoubleSpeed from speeding up a run whose time is over.
void UIBattle::EndDoubleSpeed() {
    inPauseDoubleSpeed_ = false;
    SetTimeScale(1.0f);
    RefreshDoubleSpeedTime();
}

void UIBattle::RefreshDoubleSpeedTime() {
    const bool running = doubleSpeedDurationTime_ > 0;
    SetActiveAt(gameObject(), doubleSpeedTimeIconPath, !running);
    SetActiveAt(gameObject(), doubleSpeedTimeTextPath, running);
    if (running) SetText(doubleSpeedTimeTextPath, eng::FormatMinutesSeconds(doubleSpeedDurationTime_));
}

void UIBattle::UseDoubleSpeed() {
    if (CommonDataManager* common = CommonDataManager::Instance()) common->RecordUseDoubleSpeed();
    // Sets the full time rather than adding to what is left, so a second use does not stack. It
    // must come before the refresh, which reads it.
    doubleSpeedDurationTime_ = kDoubleSpeedSeconds;
    inPauseDoubleSpeed_ = false;
    SetTimeScale(kDoubleTimeScale);
    RefreshDoubleSpeedTime();
}

void UIBattle::CancelDoubleSpeed() {
    doubleSpeedDurationTime_ = 0;
    EndDoubleSpeed();
}

// Keeps the remaining time and only returns the game to normal speed; the countdown stops because
// of the flag. The early return makes a repeated call harmless to the time scale.
void UIBattle::PauseDoubleSpeed() {
    if (inPauseDoubleSpeed_) return;
    inPauseDoubleSpeed_ = true;
    SetTimeScale(1.0f);
}

void UIBattle::ResumeDoubleSpeed() {
    // Without a suspension this does nothing, so it cannot start a double speed by itself.
    if (!inPauseDoubleSpeed_) return;
    inPauseDoubleSpeed_ = false;
    SetTimeScale(kDoubleTimeScale);
}

void UIBattle::OnDoubleSpeedBtnClick() {
    // While time is left the button switches between suspended and running. Only with none left
    // does it go on to offer the video.
    if (doubleSpeedDurationTime_ > 0) {
        if (inPauseDoubleSpeed_) {
            Panels::OpenMsgBox(kDoubleSpeedResumedText);
            ResumeDoubleSpeed();
        } else {
            Panels::OpenMsgBox(kDoubleSpeedPausedText);
            PauseDoubleSpeed();
        }
        return;
    }
    // Paused before the question is asked, so each way out below has to resume the run.
    if (BattleManager* battle = BattleManager::Instance()) battle->PauseBattle();
    UIMessage_UIData msg;
    msg.msg = std::string(kDoubleSpeedAdText);
    msg.needAd = true;
    if (const AdsManager* ads = AdsManager::Instance()) msg.adId = ads->adIds().battleRewardVideoId;
    const eng::Handle<UIBattle> self(this);
    // The run resumes even if this panel is gone by then; the double speed itself needs the panel
    // and is skipped without it.
    msg.rightBtnCb = [self] {
        ResumeBattle();
        if (UIBattle* ui = self.Get()) ui->UseDoubleSpeed();
        WatchAdChannel::OnWatchAd().Invoke(std::string(kDoubleSpeedAdDesc));
    };
    msg.leftBtnCb = ResumeBattle;
    // Closing the box counts as declining: the run goes on at its present speed.
    msg.closeBtnCb = ResumeBattle;
    if (UIManager* panels = UIManager::Instance()) {
        panels->OpenMsgPanel(std::move(msg));
    } else {
        ResumeBattle();  // without screens there is no one to ask
    }
}

void UIBattle::CheckOpenDoubleSpeedTip() {
    // An exact match, so the tip is tried at one battle second and not again as the time moves on.
    if (battleTime_ != kDoubleSpeedTipTime) return;
    const CommonDataManager* common = CommonDataManager::Instance();
    // Checked before the pause, so a player who is not to get the tip sees no break in the run.
    if (common == nullptr || common->GetCommonData().useDoubleSpeedTip) return;
    if (BattleManager* battle = BattleManager::Instance()) battle->PauseBattle();
    const eng::Handle<UIBattle> self(this);
    UIDoubleSpeedTip_UIData tip;
    tip.speedBtnCb = [self] {
        if (UIBattle* ui = self.Get()) ui->UseDoubleSpeed();
        ResumeBattle();
    };
    // A tip that cannot open must not leave the run paused.
    Panels::OpenUIOrSkip(kDoubleSpeedTipPanel, std::move(tip), ResumeBattle);
}

void UIBattle::RefreshSkillList() {
    const Player* hero = player_.Get();
    for (std::size_t i = 0; i < skillIcons_.size(); ++i) {
        SkillIcon* icon = skillIcons_[i].Get();
        if (icon == nullptr) continue;
        const BaseSkill* skill = nullptr;
        if (hero != nullptr) {
            const auto& list = i < passiveSkillIdx ? hero->NormalSkillList() : hero->PassiveSkillList();
            // Icons before passiveSkillIdx show the normal skills, the others the passive ones
            // counted from zero again: the icon at passiveSkillIdx + 2 shows passive skill 2.
            const std::size_t at = i < passiveSkillIdx ? i : i - passiveSkillIdx;
            if (at < list.size()) skill = list[at].Get();
        }
        if (skill != nullptr) {
            icon->InitSkill(skill->GetSkillConfig().id, "");
        } else {
            // Blanks the icon, so a removed skill does not stay on screen.
            icon->InitSprite("", "");
        }
    }
}

void UIBattle::OnAddSkill(const std::string& /*id*/) { RefreshSkillList(); }
void UIBattle::OnRemoveSkill(const std::string& /*id*/) { RefreshSkillList(); }

void UIBattle::OnAddCoin() {
    if (const BattleManager* battle = BattleManager::Instance()) SetText(coinTextPath, std::to_string(battle->Coin()));
}

void UIBattle::OnAddHitEnemyCount() {
    if (const BattleManager* battle = BattleManager::Instance())
        SetText(hitCountTextPath, std::to_string(battle->HitEnemyCount()));
}

void UIBattle::OnAddHeroFragment() {
    if (const BattleManager* battle = BattleManager::Instance())
        SetText(fragmentTextPath, std::to_string(battle->HeroFragmentCount()));
}

void UIBattle::OnBossHpChange(const std::string& id, int hp, int maxHp, int instanceId) {
    BossHP* boss = bossHpComp_.Get();
    if (boss == nullptr) return;
    // A boss with no health left takes its bar away instead of showing it empty.
    if (hp <= 0) {
        boss->HideBossHp();
    } else {
        boss->ShowBossHp(id, hp, maxHp, instanceId);
    }
}

void UIBattle::OnCombinBtnClick() { Panels::OpenUI(kCombinListPanel); }
void UIBattle::OnPauseBtnClick() { Panels::OpenUI(kAttributePanel); }
void UIBattle::OnMapBtnClick() { Panels::OpenUI(kMapPanel); }

void UIBattle::OnBossTipBtnClick() {
    const LevelConfig* level = CurrentLevel();
    const BattleManager* battle = BattleManager::Instance();
    if (level == nullptr || battle == nullptr) return;
    // If the panel cannot open, the close event is raised here instead, so its listeners still
    // hear it.
    Panels::OpenUIOrSkip(kBossTipPanel, BossTipData{true, level->finalBossId, battle->levelId()},
                         [] { BattleEvent::OnBossTipClose().Invoke(); });
}

}  // namespace wg
