/*
 * Opens the card collection over four hand-made skills and checks what it lists, what it holds
 * back about a skill never picked up, and how the selected icon drives the info card. The fixture
 * adds the records, starts the game, makes the pick-ups and only then opens the page, so the page
 * is first built from finished data. The last test changes that data while the page is hidden.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skill/SkillDataManager.h"
#include "ui/battle/SkillIcon.h"
#include "ui/cards/UICard.h"
#include "ui/pages/PageTest.h"

namespace {

constexpr const char* kIcons = "Card_Panel/List/Viewport/Content/";

// Skills "10" (picked up), "2" (never owned), "3" (a hidden card) and "4"
// (picked up): the collection shows 2, 4, 10 in that order.
class CardPageTest : public test::PageTest {
protected:
    CardPageTest() {
        AddConfig("SkillConfig",
                  R"({"id":"10","skillName":"寒霜弓","desc":"冻住前方的怪物。","icon":"Sprites/SkillIcon/FrostBow"})");
        AddConfig("SkillConfig",
                  R"({"id":"2","skillName":"钉枪","desc":"连射钉子。","icon":"Sprites/SkillIcon/NailGun"})");
        AddConfig("SkillConfig", R"({"id":"3","skillName":"隐藏技","desc":"","isHideCard":true})");
        AddConfig("SkillConfig",
                  R"({"id":"4","skillName":"雷环","desc":"雷电环绕。","icon":"Sprites/SkillIcon/ThunderRing"})");
        Start();
        wg::SkillDataManager::Instance()->PickSkill("10");
        wg::SkillDataManager::Instance()->PickSkill("4");
        manager().OpenUI(wg::kCardPanel, {});
        Frames(20);
    }

    std::vector<std::string> Icons() {
        std::vector<std::string> names;
        // Child order is taken as the order on screen, and switched-off children are skipped.
        for (const auto& child : ui_.Find("Card_Panel/List/Viewport/Content")->children())
            if (child->activeSelf()) names.push_back(child->name());
        return names;
    }
    // Nothing is checked for null, so ask only for an id that has an icon.
    wg::SkillIcon& Icon(const std::string& id) {
        return *ui_.Find(kIcons + std::string("Card_") + id)->GetComponent<wg::SkillIcon>();
    }
    wg::UICard& page() { return *dynamic_cast<wg::UICard*>(manager().GetUI(wg::kCardPanel)); }
};

TEST_F(CardPageTest, ListsShownSkillsByIdAndHidesWhatWasNeverOwned) {
    EXPECT_EQ(Icons(), (std::vector<std::string>{"Card_2", "Card_4", "Card_10"}));
    EXPECT_EQ(Icon("2").skillId(), "");  // the question picture, the id withheld
    EXPECT_EQ(Icon("4").skillId(), "4");
    EXPECT_EQ(Icon("10").skillId(), "10");
    // The hidden skill "3" counts neither as collected nor towards the total.
    EXPECT_EQ(Text("Card_Panel/Count"), "已收集 2/3");
    // The first icon is selected and its card tells nothing of the skill.
    EXPECT_TRUE(Icon("2").isSelect());
    EXPECT_EQ(Text("Card_Panel/CardInfo/NameText"), "未拾取过的道具");
    EXPECT_EQ(Text("Card_Panel/CardInfo/DescText"), "");
}

TEST_F(CardPageTest, TappingAnIconSelectsOnlyItAndShowsItsCard) {
    ASSERT_TRUE(ui_.Click(kIcons + std::string("Card_10")));
    EXPECT_EQ(page().curIdx(), 2);  // consecutive indices past the hidden card
    EXPECT_TRUE(Icon("10").isSelect());
    EXPECT_FALSE(Icon("2").isSelect());
    EXPECT_EQ(Text("Card_Panel/CardInfo/NameText"), "寒霜弓");
    EXPECT_EQ(Text("Card_Panel/CardInfo/DescText"), "冻住前方的怪物。");
}

TEST_F(CardPageTest, APickUpSinceTheLastVisitShowsWhenThePageIsShownAgain) {
    ui_.Find("Card_Panel")->SetActive(false);
    wg::SkillDataManager::Instance()->PickSkill("2");
    ui_.Find("Card_Panel")->SetActive(true);
    EXPECT_EQ(Icon("2").skillId(), "2");
    // Skill "2" is still the selected first icon, so its card must change from the unknown text to
    // the real name without a tap.
    EXPECT_EQ(Text("Card_Panel/CardInfo/NameText"), "钉枪");
    EXPECT_EQ(Text("Card_Panel/Count"), "已收集 3/3");
}

}  // namespace
