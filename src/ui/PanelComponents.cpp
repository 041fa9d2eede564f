/*
 * Fills one registry with the component types that templates refer to by name: first the general
 * panels, widgets and scene roots, then whole areas through their own registration functions. Each
 * string is the link between a template and its class, so the two must match exactly.
 */
#include "ui/PanelComponents.h"

#include "ui/ClosePanelBtn.h"
#include "ui/CommonOpenUI.h"
#include "ui/CountDownTimeItem.h"
#include "ui/DecCost.h"
#include "ui/DingMsgItem.h"
#include "ui/LaunchScene.h"
#include "ui/LayoutAdapters.h"
#include "ui/LobbyScene.h"
#include "ui/PageComponents.h"
#include "ui/SceneButton.h"
#include "ui/TranslationManager.h"
#include "ui/UIBase.h"
#include "ui/UIBaseAnimation.h"
#include "ui/UIDingMessage.h"
#include "ui/UILoading.h"
#include "ui/UIMap.h"
#include "ui/UIMessage.h"
#include "ui/UIMessageBox.h"
#include "ui/UIShareBouncePlus.h"
#include "ui/VideoScaleImage.h"
#include "ui/battle/BattleHudComponents.h"
#include "ui/battle/BattlePanelComponents.h"
#include "ui/hero/HeroComponents.h"
#include "ui/lobby/LobbyComponents.h"
#include "ui/offers/OfferComponents.h"

namespace wg {

// Needs to run before a template using these names is instantiated. A new component that templates
// author needs a line here or in one of the area functions; LoadSceneManager has none here, since
// CreateIns adds it in code.
void RegisterPanelComponents(eng::ComponentRegistry& registry) {
    registry.Register<UIBase>("UIBase");
    registry.Register<UIBaseAnimation>("UIBaseAnimation");
    registry.Register<CommonOpenUI>("CommonOpenUI");
    registry.Register<CommonOpenRewardUI>("CommonOpenRewardUI");
    registry.Register<UIMessage>("UIMessage");
    registry.Register<UIMessageBox>("UIMessageBox");
    registry.Register<UIMap>("UIMap");
    registry.Register<UIDingMessage>("UIDingMessage");
    registry.Register<DingMsgItem>("DingMsgItem");
    registry.Register<UIShareBouncePlus>("UIShareBouncePlus");
    registry.Register<DecCost>("DecCost");
    registry.Register<CountDownTimeItem>("CountDownTimeItem");
    registry.Register<ClosePanelBtn>("ClosePanelBtn");
    registry.Register<UILoading>("UILoading");
    registry.Register<LaunchScene>("LaunchScene");
    // The name comes from the class's own constant, so the two cannot drift apart. The explicit
    // std::string is needed because a string_view does not convert to one implicitly.
    registry.Register<LobbyScene>(std::string(LobbyScene::kTypeName));
    registry.Register<SceneButton>("SceneButton");
    registry.Register<SafeAreaAdapter>("SafeAreaAdapter");
    registry.Register<CustomMaxAreaAdapter>("CustomMaxAreaAdapter");
    registry.Register<TopUIAdapter>("TopUIAdapter");
    registry.Register<UIBottomHeightFix>("UIBottomHeightFix");
    registry.Register<VideoScaleImage>("VideoScaleImage");
    registry.Register<TranslationManager>(std::string(TranslationManager::kTypeName));
    // These functions add to the same registry, so names have to be distinct across the areas too.
    RegisterBattleHudComponents(registry);
    RegisterLobbyComponents(registry);
    RegisterHeroComponents(registry);
    RegisterOfferComponents(registry);
    RegisterPageComponents(registry);
    RegisterBattlePanelComponents(registry);
}

}  // namespace wg
