/*
 * Keeps three things in step: the panel names written in the code, the table of names to check,
 * and the template files. One test scans the source tree for names and looks them up in the table.
 * The other opens each listed panel that has a template, with an argument of the type it reads,
 * then closes it. The list is built from the table and the asset folder, so a new panel joins by
 * itself, but one that takes an argument also needs an entry in ValidDataFor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/GameComponents.h"
#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "meta/HeroPanelData.h"
#include "meta/LevelConfig.h"
#include "meta/OfferPanelData.h"
#include "meta/UIHeroFreeData.h"
#include "meta/UILimitData.h"
#include "meta/UIRewardData.h"
#include "meta/UIShareBounceData.h"
#include "support/GameTest.h"
#include "ui/PanelNames.h"
#include "ui/UIManager.h"
#include "ui/UIMessage.h"

namespace {

namespace fs = std::filesystem;

// The pages of the lobby are opened by the names its scene authors, not by code.
const std::set<std::string> kAuthoredPageNames{"Prop_Panel", "Card_Panel", "Task_Panel", "Role_Panel"};

std::set<std::string> PanelLiteralsInSources() {
    // Matches only a whole literal of letters ending in _Panel. "Map_Panel" is found, while
    // "UI/Map_Panel", "Map_Panel/Window" and "WakeUp_Show" are not. Comments are scanned like
    // code.
    const std::regex literal(R"re("([A-Za-z]+_Panel)")re");
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(WG_ASSETS_DIR) / ".." / "src")) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The regex iterators point into this string, so it needs a name and must outlive the
        // loop; a temporary would leave them dangling.
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it)
            names.insert((*it)[1].str());
    }
    return names;
}

TEST(PanelNames, EveryPanelNameTheCodeSpellsIsInTheCheckedTable) {
    std::set<std::string> table;
    for (const std::string_view name : wg::PanelNamesOpenedByCode()) table.emplace(name);
    for (const std::string& name : PanelLiteralsInSources()) {
        // These names may appear in the sources without being in the table.
        if (kAuthoredPageNames.count(name) != 0) continue;
        // An EXPECT lets the loop go on, so one run lists all the names that are absent.
        EXPECT_EQ(table.count(name), 1u) << name << " is opened by code but not checked for a template";
    }
}

wg::UIReward_UIData CoinReward() {
    wg::UIReward_UIData data;
    data.currencyCount = {wg::CurrencyType::Coin, 100};
    return data;
}

// Valid data for the panels that take an argument; the others open with none.
std::any ValidDataFor(const std::string& name) {
    // Holds functions, not values, because the map is static and built once, while an entry such
    // as MapTip_Panel's reads the config of the test now running. Text is wrapped as std::string
    // since std::any matches exact types; a bare literal would be stored as const char*.
    static const std::map<std::string, std::function<std::any()>> kData{
        {"Message_Panel",
         [] {
             wg::UIMessage_UIData data;
             data.msg = "确定吗？";
             return std::any(std::move(data));
         }},
        {"MessageBox_Panel", [] { return std::any(std::string("获得金币x500")); }},
        {"MapTip_Panel", [] { return std::any(wg::ConfigManager::Instance()->Table<wg::LevelConfig>().Get("1")); }},
        {"Limit_Panel",
         [] {
             wg::UILimit_UIData data;
             data.currencyCount = {wg::CurrencyType::Coin, 500};
             return std::any(std::move(data));
         }},
        {"HeroFree_Panel",
         [] {
             return std::any(wg::UIHeroFree_UIData{"2", {}});
         }},
        {"HideHero_Panel", [] { return std::any(std::string("4")); }},
        {"AdHero_Panel", [] { return std::any(std::string("3")); }},
        {"WakeUp_Show", [] { return std::any(wg::UIWakeUpShow_UIData{true}); }},
        {"HeroReward_Panel", [] { return std::any(std::string("2")); }},
        {"RoleAttribute_Panel",
         [] {
             return std::any(wg::UIRoleAttribute_UIData{"1", {}});
         }},
        {"ShareBouncePlus_Panel", [] { return std::any(wg::UIShareBounce_UIData{}); }},
        {"DoubleReward_Panel", [] { return std::any(CoinReward()); }},
        {"Change_Panel", [] { return std::any(CoinReward()); }},
        {"NewSkill_Panel", [] { return std::any(std::string("2")); }},
        {"SuperWeaponTip", [] { return std::any(std::string("1")); }},
    };
    const auto it = kData.find(name);
    // A name without an entry gets an empty std::any, which is how a panel is opened with no
    // argument.
    return it != kData.end() ? it->second() : std::any();
}

class ShippedPanels : public test::GameTest, public testing::WithParamInterface<std::string> {
protected:
    ShippedPanels() {
        wg::RegisterGameComponents(runtime().components());
        wg::UIManager::CreateIns();
    }
};

TEST_P(ShippedPanels, OpensWithValidDataAndCloses) {
    const std::string& name = GetParam();
    // Comes before ValidDataFor, which may read a config table, and before the log capture, so
    // that messages from the start-up are not counted against the panel.
    StartGameWithShippedConfig();
    eng::LogCapture log;
    auto& manager = *wg::UIManager::Instance();
    manager.OpenUI(name, ValidDataFor(name));
    Frames(20);
    // When the panel did not open, the captured warnings are printed with the failure.
    ASSERT_NE(manager.GetUI(name), nullptr) << testing::PrintToString(log.Messages(eng::LogLevel::Warning));
    manager.CloseUI(name);
    Frames(20);
    EXPECT_FALSE(manager.HasUI(name));
    // The manager can forget a panel while its object still plays the close animation, so the
    // children are checked as well.
    for (const auto& child : manager.gameObject().children()) EXPECT_NE(child->name(), name) << "not destroyed";
    // Comparing with an empty list makes a failure print the messages themselves.
    EXPECT_EQ(log.Messages(eng::LogLevel::Error), std::vector<std::string>{});
}

// The names that have a template; the content check reports the others.
std::vector<std::string> ShippedPanelNames() {
    // Called while the tests are being registered, before any fixture exists, so it can use only
    // the name lists and the file system.
    std::vector<std::string> names(kAuthoredPageNames.begin(), kAuthoredPageNames.end());
    // The two lists must not overlap: a name in both would give two cases with the same name,
    // which gtest refuses.
    for (const std::string_view name : wg::PanelNamesOpenedByCode()) names.emplace_back(name);
    // These open over a running battle only; the battle panel tests open them in one.
    static const std::set<std::string> kBattleOnly{"ChestUI_Panel", "LvUp_Panel", "BoosTip_Panel", "SuperRelife_Panel"};
    std::erase_if(names, [](const std::string& name) {
        return kBattleOnly.count(name) != 0 || !fs::exists(fs::path(WG_ASSETS_DIR) / "UI" / (name + ".json"));
    });
    return names;
}

// The panel name serves as the case name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Every, ShippedPanels, testing::ValuesIn(ShippedPanelNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
