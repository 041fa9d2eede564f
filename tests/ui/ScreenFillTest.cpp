// Every shipped screen on the phone shapes we ship for, by the rectangles of
// what it draws: nothing off screen, no text or button under a notch or the
// gesture bar, and every full-screen backdrop reaching all four edges; the
// same once a window of another shape was resized to the phone's.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiSystem.h"
#include "framework/SafeAreaUtils.h"
#include "support/CaseName.h"
#include "support/GameTest.h"

namespace {

using eng::Rect;
using eng::Vec2;

struct PhoneCase {
    const char* name;
    Vec2 screen;              // pixels
    float notch = 0.0f;       // pixels the notch takes at the top
    float gestureBar = 0.0f;  // pixels the gesture bar takes at the bottom
    Rect Safe() const { return {0.0f, gestureBar, screen.x, screen.y - notch - gestureBar}; }
    friend void PrintTo(const PhoneCase& c, std::ostream* os) { *os << c.name; }
};

// Where a screen's template lives; `subtree` picks one child of a scene (the
// battle's HUD canvas), which is laid out on its own.
struct ScreenTemplate {
    std::string address;
    std::string subtree;
    bool hasCanvas;  // false: a panel, shown on the panel manager's full-screen layer
};

std::vector<ScreenTemplate> ShippedScreens(const eng::AssetLoader& assets) {
    std::vector<ScreenTemplate> out{{"Scenes/LaunchScene", "", true},
                                    {"Scenes/LobbyScene", "", true},
                                    {"UI/Loading", "", true},
                                    {"Scenes/BattleScene", "Hud", true}};
    // The lobby's pages are laid out inside its safe area by the page strip,
    // not on the panel layer, so they are not panels to check here.
    static const std::set<std::string> kLobbyPages{"UI/Prop_Panel", "UI/Card_Panel", "UI/Room_Panel", "UI/Task_Panel",
                                                   "UI/Role_Panel"};
    for (const std::string& address : assets.AddressesWithLabel("Template")) {
        if (address.rfind("UI/", 0) == 0 && address != "UI/Loading" && kLobbyPages.count(address) == 0)
            out.push_back({address, "", false});
    }
    return out;
}

std::string PathOf(const eng::GameObject& node) {
    std::string path = node.name();
    for (const eng::GameObject* p = node.parent(); p != nullptr; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

Rect Bounds(const std::array<Vec2, 4>& corners) {
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

constexpr float kTolerance = 0.5f;  // pixels

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance &&
           inner.xMax() <= outer.xMax() + kTolerance && inner.yMax() <= outer.yMax() + kTolerance;
}

class ScreenFill : public test::GameTest, public testing::WithParamInterface<PhoneCase> {
protected:
    ScreenFill() {
        wg::RegisterGameComponents(runtime().components());
        auto device = std::make_unique<uitest::FixedScreen>(GetParam().screen, GetParam().Safe());
        device_ = device.get();
        runtime().SetDevice(std::move(device));
        wg::SafeAreaUtils::ResetForTests();
    }
    void TearDown() override {
        wg::SafeAreaUtils::ResetForTests();
        GameTest::TearDown();
    }

    std::shared_ptr<const eng::Template> Load(const ScreenTemplate& screen) {
        std::shared_ptr<const eng::Template> loaded;
        runtime().assets().Load<eng::Template>(screen.address, [&](auto t) { loaded = std::move(t); });
        Frames(1);
        if (loaded == nullptr || screen.subtree.empty()) return loaded;
        for (const eng::json::Json& child : loaded->root().value("children", eng::json::Json::array())) {
            if (child.value("name", "") == screen.subtree) return eng::Template::FromJson(child, screen.address);
        }
        return nullptr;
    }

    // Lays the screen out as it shows and returns what it draws.
    std::vector<eng::ui::UiDrawItem> Show(const ScreenTemplate& screen) {
        const auto tmpl = Load(screen);
        EXPECT_NE(tmpl, nullptr) << screen.address << " " << screen.subtree;
        if (tmpl == nullptr) return {};
        eng::GameObject* parent = nullptr;
        if (!screen.hasCanvas) {
            auto& layer = scene().CreateObject("PanelLayer");
            layer.AddComponent<eng::ui::Canvas>();
            parent = &layer;
        }
        eng::Instantiate(*tmpl, parent);
        return eng::ui::CollectUiDrawList();
    }

    // What the screen draws fits the phone of this case.
    static void ExpectFits(const std::vector<eng::ui::UiDrawItem>& items, const PhoneCase& phone) {
        const Rect screenRect{0.0f, 0.0f, phone.screen.x, phone.screen.y};
        const Rect safe = phone.Safe();
        for (const eng::ui::UiDrawItem& item : items) {
            const eng::GameObject& node = item.graphic->gameObject();
            const Rect r = Bounds(item.corners);
            if (r.width <= 0.0f || r.height <= 0.0f) continue;
            EXPECT_TRUE(Inside(r, screenRect)) << PathOf(node) << " leaves the screen";
            const eng::ui::Canvas* canvas = nullptr;
            for (const eng::GameObject* p = &node; p != nullptr && canvas == nullptr; p = p->parent())
                canvas = p->GetComponent<eng::ui::Canvas>();
            const float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
            // Drawn at least reference-sized: a backdrop, which must not leave bars.
            if (r.width >= 720.0f * scale - kTolerance && r.height >= 1280.0f * scale - kTolerance) {
                EXPECT_TRUE(Inside(screenRect, r)) << PathOf(node) << " is a backdrop that leaves a bar";
            }
            const bool readOrTapped =
                node.GetComponent<eng::ui::Text>() != nullptr || node.GetComponent<eng::ui::Button>() != nullptr;
            if (readOrTapped) {
                EXPECT_TRUE(Inside(r, safe)) << PathOf(node) << " is under the notch or the bar";
            }
        }
    }

    uitest::FixedScreen* device_ = nullptr;
};

TEST_P(ScreenFill, NothingOffScreenOrUnderTheInsetAndBackdropsReachEveryEdge) {
    const std::vector<ScreenTemplate> screens = ShippedScreens(runtime().assets());
    ASSERT_GT(screens.size(), 4u) << "the panels' templates carry the \"Template\" label";
    for (const ScreenTemplate& screen : screens) {
        SCOPED_TRACE(screen.address + (screen.subtree.empty() ? "" : "/" + screen.subtree));
        ExpectFits(Show(screen), GetParam());
        scene().DestroyAll();
        Frames(1);
    }
}

TEST_P(ScreenFill, AWindowResizedToThePhoneRefitsEveryScreenShownBefore) {
    // A wide landscape window first: its safe area is nothing like the phone's.
    const Vec2 wide{1920, 1080};
    device_->Resize(wide, {200, 0, 1520, 1080});
    for (const ScreenTemplate& screen : ShippedScreens(runtime().assets())) {
        SCOPED_TRACE(screen.address + (screen.subtree.empty() ? "" : "/" + screen.subtree));
        Show(screen);
        device_->Resize(GetParam().screen, GetParam().Safe());
        // What the next frame does first; the screens' own first frames need the game's managers.
        runtime().ui().CheckScreen(device_->ScreenSize(), device_->SafeArea());
        ExpectFits(eng::ui::CollectUiDrawList(), GetParam());
        scene().DestroyAll();
        device_->Resize(wide, {200, 0, 1520, 1080});
        runtime().ui().CheckScreen(device_->ScreenSize(), device_->SafeArea());
        Frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenFill,
                         testing::Values(PhoneCase{"NineBySixteen", {1080, 1920}},
                                         PhoneCase{"NineByNineteenHalf", {1080, 2340}},
                                         PhoneCase{"NineByTwenty", {1080, 2400}},
                                         PhoneCase{"ThreeByFour", {1536, 2048}},
                                         PhoneCase{"NineByTwentyWithNotch", {1080, 2400}, 120.0f, 60.0f}),
                         test::kCaseName);

}  // namespace
