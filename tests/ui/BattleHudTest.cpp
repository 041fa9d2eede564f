// The battle screen as a player sees and taps it, on the shipped battle scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleEvent.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiAutomation.h"
#include "meta/CommonDataManager.h"
#include "skill/BaseSkill.h"
#include "support/CaseName.h"
#include "support/RecordingPanelOpener.h"
#include "ui/UIManager.h"
#include "ui/battle/BossHP.h"
#include "ui/battle/ColorHpSlider.h"
#include "ui/battle/SkillIcon.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/UIBossTip.h"
#include "world/BattleWorldFixture.h"

namespace {

// These paths start below the Hud node, because Hud() roots its automation there. Paths of panels,
// further down, start at the panel's own name instead.
constexpr const char* kClock = "SafeArea/Top/Clock/TimeText";
constexpr const char* kBossCountDown = "SafeArea/Top/Clock/BossCountDown/Text";
constexpr const char* kProgressText = "SafeArea/Top/Clock/Progress/Text";
constexpr const char* kSpeedBtn = "SafeArea/TopRight/Buttons/DoubleSpeedBtn";
constexpr const char* kSpeedIcon = "SafeArea/TopRight/Buttons/DoubleSpeedBtn/Icon";
constexpr const char* kSpeedTime = "SafeArea/TopRight/Buttons/DoubleSpeedBtn/TimeText";
constexpr const char* kBossBar = "SafeArea/Top/BossHp";
constexpr const char* kBossBarText = "SafeArea/Top/BossHp/Bars/HpText";
constexpr const char* kBossTipBtn = "SafeArea/Top/Clock/BossCountDown/FinalBossIcon";

// The battle in play with its HUD. The clock is held (the run paused) unless a
// test lets it go, so the battle seconds the screen sees are the ones a test sends.
class BattleHud : public test::BattleWorldTest {
protected:
    // A failed assertion here keeps the test body from running, so tests may use both pointers
    // unchecked. The closing frame lets the HUD run once before a test reads it.
    void SetUp() override {
        BattleWorldTest::SetUp();
        EnterBattle();
        ASSERT_TRUE(battle().IsInPlay());
        hudNode_ = scene().Find("Hud");
        ASSERT_NE(hudNode_, nullptr);
        hud_ = hudNode_->GetComponent<wg::UIBattle>();
        ASSERT_NE(hud_, nullptr);
        Frames(1);
    }
    // The scale goes back to normal before the base tears down, because Runtime::Get() needs a
    // live runtime.
    void TearDown() override {
        eng::Runtime::Get().time().SetTimeScale(1.0f);
        BattleWorldTest::TearDown();
    }

    eng::ui::UiAutomation Hud() const { return eng::ui::UiAutomation(hudNode_); }
    // A node that is not found yields "<missing>", so a wrong path shows up as a readable mismatch
    // in the failed comparison.
    std::string Text(const char* path) const { return Hud().TextOf(path).value_or("<missing>"); }
    // The clock's seconds as the run raises them.
    static void Seconds(int from, int to) {
        // Both ends are included: (301, 302) sends two seconds and (65, 65) sends one. Only the
        // event is raised; the battle's own time does not move, so screen and battle may differ
        // afterwards.
        for (int t = from; t <= to; ++t) wg::BattleEvent::OnBattleTimeChange().Invoke(t);
    }
    float TimeScale() const { return eng::Runtime::Get().time().timeScale(); }
    // SetUp leaves the battle in play. A test that sends long stretches of seconds pauses it
    // first, so that no second of the run's own mixes with them.
    void HoldClock() { battle().PauseBattle(); }

    eng::GameObject* hudNode_ = nullptr;
    wg::UIBattle* hud_ = nullptr;
};

struct ClockCase {
    const char* name;
    int battleTime;
    const char* clock;
    const char* bossCountDown;
    const char* progress;
};

class BattleHudClock : public BattleHud, public testing::WithParamInterface<ClockCase> {};

// The clock counts up while the countdown runs towards 1800. At 65 the clock reads 1:05, 1800 - 65
// = 1735 seconds are left, which is 28:55, and 65 / 1800 gives 3.6%.
TEST_P(BattleHudClock, ShowsTheTimeTheBossCountdownAndTheLevelProgress) {
    HoldClock();
    const ClockCase& c = GetParam();
    Seconds(c.battleTime, c.battleTime);
    EXPECT_EQ(Text(kClock), c.clock);
    EXPECT_EQ(Text(kBossCountDown), c.bossCountDown);
    EXPECT_EQ(Text(kProgressText), c.progress);
}

// 1799 and 1800 are the two sides of the boss's arrival: 99.94% still shows as 99.9%, and one
// second later the countdown turns into a word. 4503 seconds are 75 minutes and 3 seconds, with
// progress staying at 100%.
INSTANTIATE_TEST_SUITE_P(
    Times, BattleHudClock,
    testing::Values(ClockCase{"Start", 0, "0:00", "30:00", "关卡进度：0.0%"},
                    ClockCase{"OneMinuteFive", 65, "1:05", "28:55", "关卡进度：3.6%"},
                    ClockCase{"LastSecondBeforeTheBoss", 1799, "29:59", "00:01", "关卡进度：99.9%"},
                    ClockCase{"BossArrives", 1800, "30:00", "已降临", "关卡进度：100%"},
                    ClockCase{"MinutesAreNotCutAtAnHour", 4503, "75:03", "已降临", "关卡进度：100%"}),
    test::kCaseName);

// The coin text is compared with what the battle holds, not with 12, so the test does not depend
// on how AddCoin arrives at the total.
TEST_F(BattleHud, CountersShowTheRunsTakings) {
    battle().AddCoin(12);
    wg::BattleEvent::OnAddCoin().Invoke();
    EXPECT_EQ(Text("SafeArea/TopRight/Counters/Coin/Text"), std::to_string(battle().Coin()));
    EXPECT_EQ(Text("SafeArea/TopRight/Counters/Kills/Text"), "0");
}

// Battle seconds pass twice as fast as real ones here, so 600 real seconds last 1200 battle
// seconds. Use starts after second 300, which puts the end exactly at second 1500.
TEST_F(BattleHud, BoughtDoubleSpeedRunsSixHundredRealSecondsAndThenEnds) {
    HoldClock();
    Seconds(0, 300);
    hud_->UseDoubleSpeed();
    EXPECT_EQ(TimeScale(), 2.0f);
    EXPECT_FALSE(Hud().IsVisible(kSpeedIcon));
    Seconds(301, 302);  // one real second at double speed
    EXPECT_EQ(Text(kSpeedTime), "9:59");
    // With 301 and 302 this makes 1199 battle seconds, or 599 whole real ones, so one is left. The
    // odd half second must not end the speed early.
    Seconds(303, 1499);
    EXPECT_EQ(TimeScale(), 2.0f) << "still one real second left";
    EXPECT_EQ(Text(kSpeedTime), "0:01");
    Seconds(1500, 1500);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(Hud().IsVisible(kSpeedIcon));
    EXPECT_FALSE(Hud().IsVisible(kSpeedTime));
    EXPECT_TRUE(wg::CommonDataManager::Instance()->GetCommonData().useDoubleSpeedTip) << "the account has used it";
}

// The button is a switch while time is left: the first tap stops the speed but keeps the
// remainder, the second resumes it. The opener is in place before the first tap so that it records
// both messages.
TEST_F(BattleHud, TappingRunningDoubleSpeedSwitchesItOffAndItsTimeStandsStill) {
    test::RecordingPanelOpener panels;
    HoldClock();
    hud_->UseDoubleSpeed();
    ASSERT_TRUE(Hud().Click(kSpeedBtn));
    EXPECT_EQ(TimeScale(), 1.0f);
    Seconds(1, 100);
    // A hundred seconds at normal speed cost nothing. After the second tap, 101 and 102 together
    // cost one real second, leaving 599.
    EXPECT_EQ(hud_->doubleSpeedDurationTime(), 600);
    ASSERT_TRUE(Hud().Click(kSpeedBtn));
    EXPECT_EQ(TimeScale(), 2.0f);
    Seconds(101, 102);
    EXPECT_EQ(hud_->doubleSpeedDurationTime(), 599);
    EXPECT_EQ(panels.MessageTexts(), (std::vector<std::string>{"已暂停加速", "已恢复加速"}));
}

struct TipCase {
    const char* name;
    bool usedBefore;
    int battleTime;
    bool offered;
};

class DoubleSpeedTip : public BattleHud, public testing::WithParamInterface<TipCase> {};

// The clock is not held here, because the run's state is part of the answer: an offer must have
// paused it, and without one it must still be in play.
TEST_P(DoubleSpeedTip, IsOfferedOnceAtThreeMinutesToAccountsThatNeverUsedIt) {
    test::RecordingPanelOpener panels;
    if (GetParam().usedBefore) wg::CommonDataManager::Instance()->RecordUseDoubleSpeed();
    Seconds(GetParam().battleTime, GetParam().battleTime);
    const std::vector<std::string> opened = panels.Paths();
    const bool offered = std::find(opened.begin(), opened.end(), "DoubleSpeedTipPanel") != opened.end();
    EXPECT_EQ(offered, GetParam().offered);
    EXPECT_EQ(battle().IsInPlay(), !GetParam().offered) << "the offer pauses the run";
}

// Second 181 gets no offer although the account is new, so the offer hangs on the exact second 180
// and not on having passed it. The third case differs from the first only in the account's record.
INSTANTIATE_TEST_SUITE_P(Accounts, DoubleSpeedTip,
                         testing::Values(TipCase{"NewAccountAtThreeMinutes", false, 180, true},
                                         TipCase{"NewAccountASecondLater", false, 181, false},
                                         TipCase{"AccountThatUsedItBefore", true, 180, false}),
                         test::kCaseName);

// Six places belong to weapons and passives start at the seventh. A seventh weapon therefore gets
// no icon, and must not push the passive out of its place.
TEST_F(BattleHud, SevenWeaponsShowTheFirstSixAndTheSeventhIconIsTheFirstPassive) {
    // The shipped content has five weapons; two more of the nail gun's kind make seven.
    for (const char* id : {"91", "92"})
        DispatchConfig("SkillConfig",
                       std::string(R"({"id": ")") + id + R"(", "skillType": 2, "icon": "Sprites/SkillIcon/NailGun"})");
    for (const char* id : {"1", "2", "3", "4", "5", "91", "92"}) hero().AddOrUpgradeSkill(id);
    hero().AddOrUpgradeSkill("101");
    std::vector<std::string> shown;
    for (const auto& child : Hud().Find("SafeArea/TopLeft/Skills")->children())
        shown.push_back(child->GetComponent<wg::SkillIcon>()->skillId());
    ASSERT_GE(shown.size(), 7u);
    std::vector<std::string> weapons;
    // The expected order is read from the hero, so the test holds whatever order the hero keeps
    // its weapons in. Seven must be there, or the cut after six would prove nothing.
    for (const auto& skill : hero().NormalSkillList()) weapons.push_back(skill->GetSkillConfig().id);
    ASSERT_EQ(weapons.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 6),
              std::vector<std::string>(weapons.begin(), weapons.begin() + 6));
    EXPECT_EQ(shown[6], "101");
}

// The events carry hit points, their maximum and a last number that tells one boss from another of
// the same kind. Hits on 41 leave a trail; the change to 42 resets the bar.
TEST_F(BattleHud, BossBarShowsBarsLeftAndItsWhiteTrailFollowsAHit) {
    EXPECT_FALSE(Hud().IsVisible(kBossBar));
    wg::BattleEvent::OnBossHpChange().Invoke("8", 2500, 5000, 41);
    ASSERT_TRUE(Hud().IsVisible(kBossBar));
    EXPECT_EQ(Text(kBossBarText), "x2");
    Frames(1);
    const eng::Rect count = Hud().Find(kBossBarText)->GetComponent<eng::ui::RectTransform>()->screenRect();
    EXPECT_TRUE(count.x >= 0.0f && count.xMax() <= 720.0f) << "the bars' count is on screen, beside the bars";
    const wg::ColorHpSlider& bars = *Hud().Find(kBossBar)->GetComponent<wg::BossHP>()->bloodSlide();
    const auto& up = *Hud().Find("SafeArea/Top/BossHp/Bars/Up")->GetComponent<eng::ui::Slider>();
    // 2500 hit points are two whole bars of 1000 and half of a third, hence "x2" and 0.5.
    EXPECT_FLOAT_EQ(up.normalizedValue(), 0.5f) << "the current bar half full";

    wg::BattleEvent::OnBossHpChange().Invoke("8", 1900, 5000, 41);
    // No time has passed since the event, so the two values must differ now: the target is already
    // 1900 while the trail still stands at 2500. The count follows the trail and turns to "x1"
    // only once that has caught up.
    EXPECT_FLOAT_EQ(bars.targetHp(), 1900.0f) << "the true value drops at once";
    EXPECT_FLOAT_EQ(bars.curHp(), 2500.0f);
    PlaySeconds(0.6f);
    EXPECT_FLOAT_EQ(bars.curHp(), 1900.0f) << "the trail caught up within 0.6 s";
    EXPECT_EQ(Text(kBossBarText), "x1");

    wg::BattleEvent::OnBossHpChange().Invoke("8", 5000, 5000, 42);
    // Checked without playing any time: the trail has to jump to the new boss's value, not travel
    // there from 1900.
    EXPECT_FLOAT_EQ(bars.curHp(), 5000.0f) << "another boss of the same kind starts a fresh bar";
    wg::BattleEvent::OnBossHpChange().Invoke("8", 0, 5000, 42);
    EXPECT_FALSE(Hud().IsVisible(kBossBar));
}

struct BarsCase {
    const char* name;
    float curHp;
    float targetHp;
    float up;
    float white;
    int upColor;
    int bottomColor;
    const char* text;
};

class HpBarsView : public testing::TestWithParam<BarsCase> {};

// Bars hold 1000 points and there are three colours. The trailing value picks the bar being drawn,
// and both values are then measured within that bar.
TEST_P(HpBarsView, ShowsTheTrueAndTrailingHpWithinTheCurrentBar) {
    const BarsCase& c = GetParam();
    const wg::HpBarsView view = wg::ComputeHpBarsView(c.curHp, c.targetHp, 1000, 3);
    EXPECT_FLOAT_EQ(view.up, c.up);
    EXPECT_FLOAT_EQ(view.white, c.white);
    EXPECT_EQ(view.upColor, c.upColor);
    EXPECT_EQ(view.bottomColor, c.bottomColor);
    EXPECT_EQ(view.text, c.text);
}

// In the second case the trail at 2500 keeps the third bar on screen, while the true 1900 lies
// below its floor of 2000 and so fills none of it. At 3500 the fourth bar takes colour 0 again,
// above colour 2. An index of -1 means no colour.
INSTANTIATE_TEST_SUITE_P(Bars, HpBarsView,
                         testing::Values(BarsCase{"HalfOfTheThirdBar", 2500, 2500, 0.5f, 0.5f, 2, 1, "x2"},
                                         BarsCase{"HitIntoTheBarBelowEmptiesTheTrueValue", 2500, 1900, 0.0f, 0.5f, 2, 1,
                                                  "x2"},
                                         BarsCase{"TrailInTheSameBar", 2400, 2100, 0.1f, 0.4f, 2, 1, "x2"},
                                         BarsCase{"ColoursCycleThroughTheList", 3500, 3500, 0.5f, 0.5f, 0, 2, "x3"},
                                         BarsCase{"LastBarHasNoCountAndNothingBelow", 400, 400, 0.4f, 0.4f, 0, -1, ""},
                                         BarsCase{"DeadBossIsTransparent", 0, 0, 0.0f, 0.0f, -1, -1, ""}),
                         test::kCaseName);

// The frame after the hit is needed, since the bar copies the hero's values at the end of a frame.
// Reading it straight after OnDamage would give the old value.
TEST_F(BattleHud, HpAndExpBarsFollowTheHeroAtTheEndOfTheFrame) {
    wg::HitResult hit;
    hit.damage = 30;
    hero().OnDamage(hit);
    Frames(1);
    const auto& hp = *scene().Find("PlayerHpBar")->GetComponent<eng::ui::Slider>();
    EXPECT_EQ(hp.maxValue(), static_cast<float>(hero().MaxHp()));
    // Compared with the hero's own hit points, so the test makes no claim about how much of the 30
    // damage gets through.
    EXPECT_EQ(hp.value(), static_cast<float>(hero().Hp()));
    EXPECT_EQ(Text("SafeArea/ExpBar/LvText"), "Lv." + std::to_string(battle().PlayerData().lv));
    // The hero stands in the middle of the view; the bar sits just above it, centred.
    const eng::Rect bar = scene().Find("PlayerHpBar")->GetComponent<eng::ui::RectTransform>()->screenRect();
    const eng::Vec2 screen = eng::Runtime::Get().device().ScreenSize();
    EXPECT_NEAR(bar.center().x, screen.x / 2.0f, 1.0f);
    // Screen y grows upwards here, so a larger y means above the hero. The upper limit of 200
    // keeps the bar close to him.
    EXPECT_GT(bar.center().y, screen.y / 2.0f);
    EXPECT_LT(bar.center().y, screen.y / 2.0f + 200.0f);
}

class ResumedBattleHud : public test::BattleWorldTest {};

// The clock must be right without waiting for the next second to be raised. The battle is paused
// directly after resuming and no second is sent by hand, so the text can only come from the
// restored time.
TEST_F(ResumedBattleHud, ShowsTheRestoredBattleTimeAtOnce) {
    EnterBattle();
    PlaySeconds(3.5f);
    const int time = battle().BattleTime();
    ASSERT_GT(time, 0);
    runtime().NotifyApplicationPause(true);
    RestartWithShippedConfig();
    ASSERT_TRUE(battle().CanResumeBattle());
    ResumeBattle();
    battle().PauseBattle();  // hold the clock where the record left it
    // The "0:0" prefix fits times below ten seconds, which the 3.5 seconds played ensure.
    EXPECT_EQ(eng::ui::UiAutomation(scene().Find("Hud")).TextOf(kClock), "0:0" + std::to_string(time));
}

// With the panel manager: the boss tip as the player reaches it.
class BattleHudPanels : public test::BattleWorldTest {
protected:
    // The panel manager has to exist before the battle is entered, because entering already shows
    // the boss tip.
    void SetUp() override {
        BattleWorldTest::SetUp();
        wg::UIManager::CreateIns();
        EnterBattle();
        TapAwayTheTrial();
        hudNode_ = scene().Find("Hud");
        ASSERT_NE(hudNode_, nullptr);
    }
    // Frames until the panel's button can be tapped, then taps it.
    bool TapWhenShown(std::string_view path) {
        // Tapping is tried before a frame runs, so a button that is ready costs no time. After 30
        // failed tries the answer is false, which lets the caller's assertion fail instead of
        // looping on.
        for (int i = 0; i < 30; ++i) {
            if (eng::ui::UiAutomation().Click(path)) return true;
            Frames(1);
        }
        return false;
    }
    eng::GameObject* hudNode_ = nullptr;
};

// The battle waits for the close event, so a double tap that raised it twice could start things
// twice. The count must stay at one.
TEST_F(BattleHudPanels, TheBossTipHoldsTheStartUntilClosedAndCloseActsOnce) {
    EXPECT_FALSE(battle().IsInPlay()) << "a level not yet won shows its boss first";
    int closes = 0;
    const eng::Subscription counting = wg::BattleEvent::OnBossTipClose().Subscribe([&closes] { ++closes; });
    ASSERT_TRUE(TapWhenShown(wg::kBossTipCloseButton));
    // The second tap follows with no frame between. Its result is ignored, because the button may
    // or may not still take taps; only the number of closes matters.
    eng::ui::UiAutomation().Click(wg::kBossTipCloseButton);
    Frames(2);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(battle().IsInPlay());
}

TEST_F(BattleHudPanels, TheBossIconOpensTheTipWithTheTimeLeftAndPausesTheRun) {
    ASSERT_TRUE(TapWhenShown(wg::kBossTipCloseButton));
    Frames(30);  // the tip's close animation
    ASSERT_TRUE(battle().IsInPlay());
    ASSERT_TRUE(eng::ui::UiAutomation(hudNode_).Click(kBossTipBtn));
    Frames(2);
    EXPECT_EQ(battle().BattleStatus(), wg::BattleStatus::Pause);
    // The run is paused by now, so the time left stands still while the text is compared. Minutes
    // and seconds both get two digits: 545 seconds left would read 09:05.
    const auto left = wg::kFinalBossTime - battle().BattleTime();
    const std::string expected = std::string(wg::kBossComingPrefix) + (left / 60 < 10 ? "0" : "") +
                                 std::to_string(left / 60) + ":" + (left % 60 < 10 ? "0" : "") +
                                 std::to_string(left % 60);
    EXPECT_EQ(eng::ui::UiAutomation().TextOf("BoosTip_Panel/Window/CountDownTime"), expected);
    EXPECT_EQ(eng::ui::UiAutomation().TextOf("BoosTip_Panel/Window/KillCountText"), "0");
    ASSERT_TRUE(TapWhenShown(wg::kBossTipCloseButton));
    Frames(2);
    EXPECT_TRUE(battle().IsInPlay());
}

struct SpeedTipCase {
    const char* name;
    const char* button;
    float timeScale;
};

class DoubleSpeedTipPanel : public BattleHudPanels, public testing::WithParamInterface<SpeedTipCase> {};

// Sending second 180 opens the offer and pauses the run. Both buttons must end that pause; the
// table's scale tells which of them also starts double speed.
TEST_P(DoubleSpeedTipPanel, EitherButtonLetsTheRunGoOnAndOnlyTheSpeedButtonSpeedsItUp) {
    ASSERT_TRUE(TapWhenShown(wg::kBossTipCloseButton));
    Frames(2);
    ASSERT_TRUE(battle().IsInPlay());
    battle().PauseBattle();
    battle().ResumeBattle();
    wg::BattleEvent::OnBattleTimeChange().Invoke(180);
    EXPECT_EQ(battle().BattleStatus(), wg::BattleStatus::Pause);
    ASSERT_TRUE(TapWhenShown(std::string("DoubleSpeedTipPanel/Window/") + GetParam().button));
    // A second tap on the same button must change nothing. If it counted, it could switch the
    // speed just started off again.
    eng::ui::UiAutomation().Click(std::string("DoubleSpeedTipPanel/Window/") + GetParam().button);
    Frames(2);
    EXPECT_TRUE(battle().IsInPlay());
    EXPECT_EQ(eng::Runtime::Get().time().timeScale(), GetParam().timeScale);
    // BattleHudPanels has no TearDown that resets the scale, as BattleHud has, so the test does it
    // itself.
    eng::Runtime::Get().time().SetTimeScale(1.0f);
}

INSTANTIATE_TEST_SUITE_P(Buttons, DoubleSpeedTipPanel,
                         testing::Values(SpeedTipCase{"SpeedButton", "SpeedBtn", 2.0f},
                                         SpeedTipCase{"CloseButton", "CloseBtn", 1.0f}),
                         test::kCaseName);

// Nothing was bought, so the speed button cannot switch the speed on. It pauses the run and asks,
// and closing the question has to undo the pause without granting anything.
TEST_F(BattleHudPanels, DoubleSpeedWithNoTimeLeftAsksForAVideoAndClosingLetsTheRunGoOn) {
    ASSERT_TRUE(TapWhenShown(wg::kBossTipCloseButton));
    Frames(30);  // the tip's close animation
    ASSERT_TRUE(eng::ui::UiAutomation(hudNode_).Click(kSpeedBtn));
    // The pause is checked before any frame runs: it comes with the tap, while the message's text
    // is read two frames later.
    EXPECT_EQ(battle().BattleStatus(), wg::BattleStatus::Pause);
    Frames(2);
    EXPECT_EQ(eng::ui::UiAutomation().TextOf("Message_Panel/Window/MsgText"), "观看视频广告获得10分钟加速");
    ASSERT_TRUE(TapWhenShown("Message_Panel/Window/CloseBtn"));
    Frames(2);
    EXPECT_TRUE(battle().IsInPlay());
    EXPECT_EQ(eng::Runtime::Get().time().timeScale(), 1.0f) << "no video, no double speed";
}

}  // namespace
