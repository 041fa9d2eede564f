#pragma once
// A lobby page opened through the real panel manager over a game with
// hand-made records. The panels a page opens that other screens own are
// stand-ins with a plain panel root, so a test sees that they opened.
#include <string>

#include "app/GameComponents.h"
#include "engine/ui/UiAutomation.h"
#include "meta/InventoryManager.h"
#include "meta/MetaGameTest.h"
#include "ui/UIManager.h"

namespace test {

class PageTest : public MetaGameTest {
protected:
    static constexpr const char* kStandIns[] = {"Limit_Panel", "HeroReward_Panel", "DoubleReward_Panel"};

    PageTest() {
        wg::RegisterGameComponents(runtime().components());
        for (const char* name : kStandIns)
            runtime().assets().AddVirtual(
                std::string("UI/") + name,
                std::string(R"({"name":")") + name + R"(","components":[{"type":"RectTransform"},{"type":"UIBase"}]})");
        wg::UIManager::CreateIns();
        // Three free claims a day of coins or fragments.
        AddConfig("CurrencyConfig",
                  R"({"coinName":"金币","fragmentName":"碎片","randomCouponName":"骰子","shareMaxCount":3})");
    }

    wg::UIManager& manager() { return *wg::UIManager::Instance(); }
    // Starts the game with the records added so far and opens `page` (loaded and popped open).
    void StartOn(std::string_view page, std::any data = {}) {
        Start();
        manager().OpenUI(page, std::move(data));
        Frames(20);
    }
    int Coins() { return wg::InventoryManager::Instance()->GetCurrencyCount(wg::CurrencyType::Coin); }
    void SetCoins(int coins) {
        auto& inventory = *wg::InventoryManager::Instance();
        inventory.DecCurrencyCount(wg::CurrencyType::Coin, Coins());
        inventory.AddCurrencyCount(wg::CurrencyType::Coin, coins);
    }
    std::string Text(const std::string& path) { return ui_.TextOf(path).value_or("<none>"); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    eng::ui::UiAutomation ui_;
};

}  // namespace test
