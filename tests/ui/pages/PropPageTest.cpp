/*
 * Runs the props page against the real prop manager and checks that the coins taken match the
 * price on the button. The fixture adds three props and opens the page; the tests then tap through
 * the interface or grant levels behind its back, and compare label, balance, level and pips. One
 * rule runs through the numbers: each upgrade of any prop adds a tenth of the base price to every
 * price. The reset tests go through the confirmation dialog and expect a refund only once it is
 * accepted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/PropManager.h"
#include "ui/pages/PageTest.h"
#include "ui/props/UIProp.h"

namespace {

constexpr const char* kUpgrade = "Prop_Panel/Info/UpgradeBtn";
constexpr const char* kPrice = "Prop_Panel/Info/UpgradeBtn/Price";
constexpr const char* kItems = "Prop_Panel/List/Viewport/Content/";

// Three props listed out of id order: "2" (base prices 100, 200, two levels),
// "10" (one level of 50) and "3" (300, then 400).
class PropPageTest : public test::PageTest {
protected:
    PropPageTest() {
        AddConfig("AdditionDescConfig",
                  R"({"typeDescList":[{"type":2,"desc":"攻击力倍率+{0}"},{"type":18,"desc":"移动速度倍率+{0}"}]})");
        AddConfig("PropConfig", R"({"id":"10","propName":"行军靴","desc":"跑得更快。","icon":"Sprites/Prop/MarchBoots",
            "costList":[50],"additionCountList":[{"lv":1,"type":18,"count":0.1}]})");
        AddConfig("PropConfig", R"({"id":"2","propName":"力量护符","desc":"打得更疼。","icon":"Sprites/Prop/PowerCharm",
            "costList":[100,200],"additionCountList":[{"lv":1,"type":2,"count":0.05},{"lv":2,"type":2,"count":0.1}]})");
        AddConfig("PropConfig", R"({"id":"3","propName":"幸运指环","desc":"运气更好。","icon":"Sprites/Prop/LuckyRing",
            "costList":[300,400],"additionCountList":[]})");
        StartOn(wg::kPropPanel);
    }

    wg::PropManager& props() { return *wg::PropManager::Instance(); }
    wg::UIProp& page() { return *dynamic_cast<wg::UIProp*>(manager().GetUI(wg::kPropPanel)); }
    int Lv(const char* id) { return props().GetPropData(id).lv; }
    // "1" for a lit pip, "0" for a dark one, in level order.
    std::string Pips(const std::string& id) {
        std::string pips;
        for (int i = 0;; ++i) {
            const std::string pip = kItems + std::string("Prop_") + id + "/LvContent/Pip" + std::to_string(i);
            if (ui_.Find(pip) == nullptr) return pips;
            pips += ui_.IsVisible(pip + "/Lit") ? '1' : '0';
        }
    }
    bool SelectMarkShown(const std::string& id) {
        return ui_.IsVisible(kItems + std::string("Prop_") + id + "/Icon/Select");
    }
    int ShownPrice() { return std::stoi(Text(kPrice)); }
};

TEST_F(PropPageTest, ListsPropsByNumericIdAndShowsTheFirstWithItsPriceAndEffect) {
    std::vector<std::string> listed;
    for (const auto& child : ui_.Find("Prop_Panel/List/Viewport/Content")->children())
        if (child->activeSelf()) listed.push_back(child->name());
    // Sorted as text, "10" would come before "2"; the page has to compare the ids as numbers.
    EXPECT_EQ(listed, (std::vector<std::string>{"Prop_2", "Prop_3", "Prop_10"}));
    EXPECT_TRUE(SelectMarkShown("2"));
    EXPECT_FALSE(SelectMarkShown("3"));
    EXPECT_EQ(Text("Prop_Panel/Info/Name"), "力量护符");
    EXPECT_EQ(Text("Prop_Panel/Info/Level"), "等级 0/2");
    EXPECT_EQ(Text("Prop_Panel/Info/Effect"), "当前：暂无加成\n下一级：攻击力倍率+0.05");
    EXPECT_EQ(Text(kPrice), "100");
    EXPECT_FALSE(ui_.IsVisible("Prop_Panel/ResetBtn"));  // nothing spent yet
}

TEST_F(PropPageTest, EachTapTakesThePriceShownBeforeItAndLightsOnePip) {
    SetCoins(1000);
    struct Step {
        const char* prop;
        int priceShown;  // the label before the tap: base × (1 + 0.1 × upgrades so far)
    };
    // 200 × 1.2 is 240.0000038 in single precision, which rounds up.
    const Step steps[] = {{"2", 100}, {"10", 55}, {"2", 241}};
    int coins = 1000;
    // Upgrades are counted across all props. One tap on "2" makes the single level of "10" cost 50
    // × 1.1 = 55, and that second upgrade in turn raises the next level of "2" to its base of 200
    // × 1.2.
    for (const Step& step : steps) {
        ASSERT_TRUE(ui_.Click(kItems + std::string("Prop_") + step.prop)) << step.prop;
        // Checked before the tap, so the coins are compared with what the player saw, not with a
        // price worked out afterwards.
        ASSERT_EQ(ShownPrice(), step.priceShown) << step.prop;
        ASSERT_TRUE(ui_.Click(kUpgrade)) << step.prop;
        coins -= step.priceShown;
        EXPECT_EQ(Coins(), coins) << step.prop;
    }
    EXPECT_EQ(Lv("2"), 2);
    EXPECT_EQ(Lv("10"), 1);
    EXPECT_EQ(Pips("2"), "11");
    EXPECT_EQ(Pips("10"), "1");
    EXPECT_EQ(Pips("3"), "00");
}

TEST_F(PropPageTest, TwoTapsInOneFrameBuyTwoLevelsEachAtItsOwnShownPrice) {
    SetCoins(1000);
    ASSERT_TRUE(ui_.Click(kUpgrade));
    // No frame runs between the two taps, so the first tap itself must bring the label up to date:
    // 200 × 1.1 = 220. A stale label would still say 100.
    EXPECT_EQ(ShownPrice(), 220);  // the second level, raised by the first upgrade
    ASSERT_TRUE(ui_.Click(kUpgrade));
    EXPECT_EQ(Coins(), 1000 - 100 - 220);
    EXPECT_EQ(Lv("2"), 2);
}

TEST_F(PropPageTest, ShortOfCoinsOpensTheShortagePanelAndTakesNothing) {
    // One coin less than the first price of 100.
    SetCoins(99);
    ASSERT_TRUE(ui_.Click(kUpgrade));
    // Gives the shortage panel time to be created before it is looked for.
    Frames(2);
    EXPECT_TRUE(manager().HasUI(wg::kLimitPanel));
    EXPECT_EQ(Coins(), 99);
    EXPECT_EQ(Lv("2"), 0);
    EXPECT_EQ(Text(kPrice), "100");
}

TEST_F(PropPageTest, AtTheTopLevelTheButtonGivesWayToTheNote) {
    SetCoins(1000);
    ASSERT_TRUE(ui_.Click(kItems + std::string("Prop_10")));
    ASSERT_TRUE(ui_.Click(kUpgrade));
    EXPECT_FALSE(ui_.IsVisible(kUpgrade));
    EXPECT_TRUE(ui_.IsVisible("Prop_Panel/Info/MaxTip"));
    EXPECT_EQ(Text("Prop_Panel/Info/Level"), "等级 1/1");
    EXPECT_EQ(Text("Prop_Panel/Info/Effect"), "当前：移动速度倍率+0.1");
    // With no next level there is no price, and the page reports that as 0.
    EXPECT_EQ(page().shownPrice(), 0);
}

// Every upgrade raises every price, also one granted while another prop is
// shown: the label follows, so the tap still takes what it says.
TEST_F(PropPageTest, AFreeLevelOfAnotherPropRaisesThePriceShownAndTaken) {
    SetCoins(1000);
    props().GrantFreeLevel("3");
    // Prop "2" is the one on show and has no level yet: 100 × 1.1 = 110. The grant itself costs
    // nothing, so 890 coins remain after the tap.
    EXPECT_EQ(ShownPrice(), 110);
    ASSERT_TRUE(ui_.Click(kUpgrade));
    EXPECT_EQ(Coins(), 890);
}

// While another page is shown the props page hears nothing; shown again it
// shows the levels and the price as they are now.
TEST_F(PropPageTest, ShownAgainItShowsLevelsBoughtWhileItWasHidden) {
    eng::GameObject* pageNode = ui_.Find("Prop_Panel");
    pageNode->SetActive(false);
    props().GrantFreeLevel("2");
    pageNode->SetActive(true);
    EXPECT_EQ(Text("Prop_Panel/Info/Level"), "等级 1/2");
    // The level granted while hidden counts twice over: it moves the base price on to 200 and adds
    // the tenth.
    EXPECT_EQ(ShownPrice(), 220);
    EXPECT_EQ(Pips("2"), "10");
}

TEST_F(PropPageTest, ResetRefundsOnceAfterConfirmingEvenWhenTheConfirmIsTappedAgain) {
    SetCoins(1000);
    ASSERT_TRUE(ui_.Click(kUpgrade));
    ASSERT_TRUE(ui_.Click(kUpgrade));
    // 1000 - 100 - 220; the dialog must offer back the same 320.
    ASSERT_EQ(Coins(), 680);
    ASSERT_TRUE(ui_.IsVisible("Prop_Panel/ResetBtn"));
    ASSERT_TRUE(ui_.Click("Prop_Panel/ResetBtn"));
    Frames(20);
    EXPECT_EQ(Text("Message_Panel/Window/MsgText"), "重置全部道具，返还320金币？");
    EXPECT_EQ(Coins(), 680);  // nothing before the confirmation

    ASSERT_TRUE(ui_.Click("Message_Panel/Window/RightBtn"));
    Frames(2);  // the dialog is closing
    // The dialog is still on its way out, but its button no longer takes taps. A second
    // confirmation going through could pay the 320 again.
    EXPECT_FALSE(ui_.Click("Message_Panel/Window/RightBtn"));
    Seconds(0.3f);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(Lv("2"), 0);
    // Back to the plain base price, so the reset clears the count of upgrades along with the
    // levels.
    EXPECT_EQ(Text(kPrice), "100");
    EXPECT_FALSE(ui_.IsVisible("Prop_Panel/ResetBtn"));
}

TEST_F(PropPageTest, CancellingTheResetKeepsEverything) {
    SetCoins(1000);
    ASSERT_TRUE(ui_.Click(kUpgrade));
    ASSERT_TRUE(ui_.Click("Prop_Panel/ResetBtn"));
    Frames(20);
    ASSERT_TRUE(ui_.Click("Message_Panel/Window/LeftBtn"));
    Seconds(0.3f);
    // Only the 100 for the one upgrade is gone; cancelling neither refunds it nor takes the level
    // away.
    EXPECT_EQ(Coins(), 900);
    EXPECT_EQ(Lv("2"), 1);
}

}  // namespace
