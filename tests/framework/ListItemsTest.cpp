/*
 * Checks how InitListItem lays a data list over a reusable vector of item handles: it clones items
 * where they are lacking, shows those that have data and hides the rest. Fill drives it with
 * strings and a Text row, and ShownTexts reads the result back. The fixture keeps rows between
 * calls, so a second Fill in the same test exercises reuse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ListItems.h"
#include "support/TestSupport.h"

namespace {

using Rows = std::vector<eng::Handle<eng::ui::Text>>;

class ListItemsTest : public test::RuntimeTest {
protected:
    void SetUp() override {
        list = &scene().CreateObject("List");
        list->AddComponent<eng::ui::RectTransform>();
        eng::GameObject& row = scene().CreateObject("Row");
        row.AddComponent<eng::ui::RectTransform>();
        rowTemplate = &row.AddComponent<eng::ui::Text>();
        row.SetActive(false);  // authored hidden, as list templates are
    }

    void Fill(const std::vector<std::string>& names) {
        wg::CommonUtils::InitListItem<std::string, eng::ui::Text>(
            names, rows, *rowTemplate, *list, [](const std::string& name, eng::ui::Text& text) { text.SetText(name); });
    }

    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> out;
        for (const auto& row : rows) {
            // A handle is tested before use because its row may have been destroyed. Hidden rows
            // are left out, though they stay in the vector.
            if (row.Get() != nullptr && row.Get()->gameObject().activeSelf()) out.push_back(row.Get()->text());
        }
        return out;
    }

    eng::GameObject* list = nullptr;
    eng::ui::Text* rowTemplate = nullptr;
    Rows rows;
};

TEST_F(ListItemsTest, EachDataGetsAShownItemUnderTheParentInOrder) {
    Fill({"金币", "钻石", "骰子"});
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"金币", "钻石", "骰子"}));
    // The template is not a child of the list, so this count covers clones alone.
    ASSERT_EQ(list->childCount(), 3u);
    EXPECT_EQ(&list->child(1)->GetComponent<eng::ui::Text>()->gameObject(), &rows[1].Get()->gameObject());
}

TEST_F(ListItemsTest, AShorterListHidesTheRestAndALongerOneReusesThem) {
    Fill({"a", "b", "c"});
    const Rows first = rows;
    Fill({"x"});
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"x"}));
    EXPECT_EQ(list->childCount(), 3u) << "hidden, never destroyed";
    Fill({"p", "q", "r"});
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"p", "q", "r"}));
    EXPECT_EQ(list->childCount(), 3u);
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(rows[i].Get(), first[i].Get()) << i;
}

TEST_F(ListItemsTest, AnItemDestroyedFromOutsideIsMadeAgainInItsPlace) {
    Fill({"a", "b"});
    // The vector still holds the dead handle in slot 0, so the next Fill must replace it there for
    // "c" to come before "d".
    eng::Destroy(rows[0].Get()->gameObject());
    Fill({"c", "d"});
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"c", "d"}));
}

TEST_F(ListItemsTest, PlainNodesFillAndHideTheSameWay) {
    std::vector<eng::Handle<eng::GameObject>> nodes;
    const auto fill = [&](const std::vector<int>& data) {
        // An empty callback is allowed when the items need no filling.
        wg::CommonUtils::InitListItem<int, eng::GameObject>(data, nodes, rowTemplate->gameObject(), *list, {});
    };
    fill({1, 2});
    fill({1});
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_TRUE(nodes[0].Get()->activeSelf());
    EXPECT_FALSE(nodes[1].Get()->activeSelf());
    EXPECT_EQ(list->childCount(), 2u);
}

}  // namespace
