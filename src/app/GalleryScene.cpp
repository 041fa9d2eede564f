/*
 * Keeps a showcase screen filled without any input. Start launches two repeating timers and one
 * coroutine: the first timer opens whichever panels are not there, the second spawns cost labels,
 * and the coroutine waits for the notification panel that the first timer opens, then copies its
 * row template. Lookups that find nothing skip their step, so a partly built layout shows less.
 * The two functions at the end make the component and the scene known to the engine.
 */
#include "app/GalleryScene.h"

#include <fmt/format.h>

#include <any>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "engine/assets/Template.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/CommonUtils.h"
#include "ui/DecCost.h"
#include "ui/DingMsgItem.h"
#include "ui/PanelWidgets.h"
#include "ui/TemplateUtils.h"
#include "ui/UIDingMessage.h"
#include "ui/UIManager.h"
#include "ui/UIMap.h"
#include "ui/UIMessage.h"

namespace wg::app {
namespace {

constexpr std::string_view kSceneTemplate = "Scenes/Gallery";
constexpr std::string_view kCostLabelTemplate = "Prefabs/UI/CostLabel";

struct PanelSlot {
    std::string_view panel;
    std::string_view stage;  // below the gallery's root
};

// Panels open in this order; the last two share one stage.
constexpr PanelSlot kPanelSlots[] = {
    {kMessagePanel, "Panels/MessageSlot/Stage"},
    {kMapPanel, "Panels/MapSlot/Stage"},
    {kDingMessagePanel, "Panels/NoticeSlot/Stage"},
    {kMessageBoxPanel, "Panels/NoticeSlot/Stage"},
};

std::any PanelData(std::string_view panel) {
    // Wrapped as std::string because std::any keeps the exact type: a bare literal would be stored
    // as a const char pointer.
    if (panel == kMessageBoxPanel) return std::string("金币不足");
    if (panel != kMessagePanel) return {};
    UIMessage_UIData data;
    data.msg = "确定要放弃本局战斗吗？";
    data.tip = "观看视频可以复活一次";
    data.rightBtnText = "复活";
    data.needAd = true;
    return data;
}

}  // namespace

void GalleryScene::Start() {
    SetTextAt(gameObject(), "Widgets/Texts/SpriteText", CommonUtils::GetSpriteTextStr("+1500"));
    InvokeRepeating(0.0f, kReopenSeconds, [this] { OpenClosedPanels(); });
    InvokeRepeating(0.0f, kCostSeconds, [this] { FloatCost(); });
    StartCoroutine(AddNoticeSamples());
}

void GalleryScene::OpenClosedPanels() {
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr) return;
    for (const PanelSlot& slot : kPanelSlots) {
        // A panel that is still there is left alone, so each tick only fills the gaps. A missing
        // manager or stage is tried again on the next tick.
        if (manager->HasUI(slot.panel)) continue;
        if (eng::GameObject* stage = FindWidget(gameObject(), slot.stage))
            manager->OpenUI(slot.panel, PanelData(slot.panel), stage, std::nullopt, nullptr);
    }
}

eng::Coroutine GalleryScene::AddNoticeSamples() {
    auto noticeOpen = [] {
        // A missing manager also ends the wait, as otherwise the coroutine could wait without end;
        // the null tests below then make it return.
        const UIManager* manager = UIManager::Instance();
        return manager == nullptr || manager->GetUI(kDingMessagePanel) != nullptr;
    };
    co_await eng::WaitUntil(noticeOpen);
    const UIManager* manager = UIManager::Instance();
    // Looked up afresh after the wait, since the manager and the panel may have changed while the
    // coroutine was suspended.
    auto* notice = manager != nullptr ? dynamic_cast<UIDingMessage*>(manager->GetUI(kDingMessagePanel)) : nullptr;
    eng::GameObject* rowTemplate =
        notice != nullptr ? FindWidget(notice->gameObject(), notice->msgItemPrefab) : nullptr;
    eng::GameObject* samples = FindWidget(gameObject(), "Panels/NoticeSlot/Stage/Samples");
    if (rowTemplate == nullptr || samples == nullptr) co_return;
    for (const DingMsgType type : {DingMsgType::ActComplete, DingMsgType::TaskComplete}) {
        // The clones hang under Samples and not under the panel, so they stay when the
        // notification closes.
        eng::GameObject& row = eng::Instantiate(*rowTemplate, samples);
        row.SetActive(true);
        if (auto* item = row.GetComponent<DingMsgItem>()) {
            item->Init(type);
            item->group().SetAlpha(1.0f);
        }
    }
}

void GalleryScene::FloatCost() {
    eng::GameObject* spawn = FindWidget(gameObject(), "Widgets/Effects/Cost");
    eng::GameObject* label = spawn != nullptr ? InstantiateNow(kCostLabelTemplate, spawn) : nullptr;
    // Shows "-500" with the present amount. A missing spawn node, template or DecCost leads to no
    // text being set.
    if (auto* cost = label != nullptr ? label->GetComponent<DecCost>() : nullptr)
        cost->Init(fmt::format("-{}", kCostAmount));
}

void RegisterGalleryComponents(eng::ComponentRegistry& registry) { registry.Register<GalleryScene>("GalleryScene"); }

void RegisterGalleryScene(eng::SceneManager& scenes) {
    // Nothing here adds a GalleryScene: it has to come with the template under the name registered
    // above, so the components must be registered before this scene loads.
    scenes.RegisterBuilder(std::string(kGalleryScene), [](eng::Scene&) { InstantiateNow(kSceneTemplate, nullptr); });
}

}  // namespace wg::app
