// The panel answers go to the panel a tap would reach: the one on top.
#include "app/PanelAnswers.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <string_view>

#include "battle/BattleManager.h"
#include "battle/BattlePanelNames.h"
#include "framework/IPanelOpener.h"
#include "meta/LevelConfig.h"
#include "support/CaseName.h"
#include "ui/UIMap.h"
#include "ui/battle/BattlePanelFixture.h"
#include "ui/lobby/UIConsent.h"
#include "ui/lobby/UIRoom.h"

namespace test {
namespace {

// The test opens under first and over second. gtest finds PrintTo by argument-dependent lookup, so
// a failing case shows its name instead of its raw bytes.
struct StackCase {
    const char* name;
    std::string_view under;
    std::string_view over;
    friend void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }
};

class PanelAnswersFixture : public BattlePanelTest {
protected:
    // A panel with no branch here opens with an empty std::any. The boss id comes from the level
    // config of the current battle, so EnterBattle has to come first.
    std::any DataFor(std::string_view panel) {
        if (panel == wg::kBossTipPanel)
            return wg::BossTipData{true, battle().LevelData().LevelConfig()->finalBossId, "1"};
        // std::any keeps the exact type put into it, so a bare literal would be held as const
        // char* and a cast to std::string would fail.
        if (panel == wg::kSuperWeaponTipPanel) return std::string("1");
        return {};
    }
    const wg::app::PanelAnswer* Topmost() { return wg::app::TopmostPanelAnswer(panels()); }
};

class PanelAnswersTest : public PanelAnswersFixture, public testing::WithParamInterface<StackCase> {
protected:
    void Open(std::string_view panel) {
        wg::Panels::OpenUI(panel, DataFor(panel));
        Frames(30);
        ASSERT_NE(panels().GetUI(panel), nullptr) << panel;
    }
};

TEST_P(PanelAnswersTest, TheAnswerGoesToThePanelOnTopAndClosesOnlyIt) {
    const StackCase& c = GetParam();
    EnterBattle();
    Frames(30);  // the start panels' close animations catch taps until they end
    Open(c.under);
    Open(c.over);

    const wg::app::PanelAnswer* answer = Topmost();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->panel, c.over);
    ASSERT_TRUE(ui_.Click(answer->button));
    // Frames run between the tap and the checks so that the close can finish.
    Frames(30);

    EXPECT_FALSE(panels().HasUI(c.over));
    EXPECT_TRUE(panels().HasUI(c.under));
    ASSERT_NE(Topmost(), nullptr);
    EXPECT_EQ(Topmost()->panel, c.under) << "the one below gets its turn next";
}

// Either order, since the order of opening decides which lies on top.
INSTANTIATE_TEST_SUITE_P(Cases, PanelAnswersTest,
                         testing::Values(StackCase{"TrialOverBossTip", wg::kBossTipPanel, wg::kSuperWeaponTestPanel},
                                         StackCase{"BossTipOverTrial", wg::kSuperWeaponTestPanel, wg::kBossTipPanel},
                                         StackCase{"ConsentOverNotice", wg::kNoticePanel, wg::kConsentPanel},
                                         StackCase{"MergeTipOverTheFirstVisitsNotice", wg::kNoticePanel,
                                                   wg::kSuperWeaponTipPanel}),
                         test::kCaseName);

using PanelAnswersEdgeTest = PanelAnswersFixture;

TEST_F(PanelAnswersEdgeTest, APanelStillLoadingIsAnsweredFirstAndItsTapWaitsForIt) {
    EnterBattle();
    Frames(30);
    wg::Panels::OpenUI(wg::kConsentPanel);
    Frames(30);
    // No frames run after this call, so the boss tip is still loading: it already counts as the
    // topmost panel, yet its button is not visible and a tap has to wait for it.
    wg::Panels::OpenUI(wg::kBossTipPanel, DataFor(wg::kBossTipPanel));

    ASSERT_NE(Topmost(), nullptr);
    EXPECT_EQ(Topmost()->panel, wg::kBossTipPanel) << "it will arrive over the consent question";
    EXPECT_FALSE(ui_.IsVisible(Topmost()->button));
}

TEST_F(PanelAnswersEdgeTest, APanelWithoutAnAnswerOnTopIsLeftToItsCaller) {
    EnterBattle();
    Frames(30);
    wg::Panels::OpenUI(wg::kConsentPanel);
    Frames(30);
    EXPECT_EQ(Topmost()->panel, wg::kConsentPanel);

    wg::Panels::OpenUI(wg::kAttributePanel);
    Frames(30);
    // Null, not the consent answer: the search stops at the panel on top instead of falling
    // through to one below that does have an answer.
    EXPECT_EQ(Topmost(), nullptr) << "a tap would land on the pause sheet, not on the question below it";

    // No frames run between the close and the check, so the pause sheet drops out as soon as it is
    // told to close, not when it has gone from the screen.
    panels().CloseUI(wg::kAttributePanel);
    EXPECT_EQ(Topmost()->panel, wg::kConsentPanel) << "a closing panel no longer counts";
}

}  // namespace
}  // namespace test
