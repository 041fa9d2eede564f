/*
 * Offers the skill named in the battle config and gives it to the hero when the video's callback
 * runs. Both ways out meet in CloseAndStart, which raises the event the battle's start waits for.
 * The panel keeps no copy of the id: it is read from the config for display and again for the
 * gift.
 */
#include "ui/battle/UILoopAD.h"

#include <string>

#include "battle/BattleConfig.h"
#include "battle/BattleEvent.h"
#include "config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "entity/Player.h"
#include "platform/WatchAdChannel.h"
#include "skill/SkillConfig.h"
#include "ui/PanelWidgets.h"
#include "ui/battle/BattleHero.h"
#include "ui/battle/SkillIcon.h"

namespace wg {

namespace {

// Returns a reference, so the fallback has to be static: a local string would be gone before the
// caller reads it.
const std::string& OfferedSkillId() {
    static const std::string none;
    const BattleConfig* config = ConfigManager::Instance()->Single<BattleConfig>();
    return config != nullptr ? config->loopAdSkillId : none;
}

}  // namespace

void UILoopAD::Awake() {
    BindClick(*this, "Window/GetSkillBtn", &UILoopAD::OnGetSkillBtnClick);
    BindClick(*this, "Window/CloseBtn", &UILoopAD::OnCloseBtnClick);
}

void UILoopAD::OnOpen(const std::any& /*uiData*/) {
    video_.Reset();
    const std::string& id = OfferedSkillId();
    const SkillConfig* skill = ConfigManager::Instance()->Table<SkillConfig>().Get(id);
    SetTextAt(gameObject(), "Window/DescText", skill != nullptr ? skill->desc : std::string());
    eng::GameObject* node = FindWidget(gameObject(), "Window/Icon");
    if (SkillIcon* icon = node != nullptr ? node->GetComponent<SkillIcon>() : nullptr) icon->InitSkill(id, {});
}

void UILoopAD::OnGetSkillBtnClick() { video_.Show(*this, &UILoopAD::OnWatched); }

void UILoopAD::OnWatched() {
    // The skill is added before the start event is raised, so its listeners already find it on the
    // hero.
    if (Player* hero = BattleHero()) hero->AddOrUpgradeSkill(OfferedSkillId());
    CloseAndStart();
    WatchAdChannel::OnWatchAd().Invoke(std::string(kWatchAdDesc));
}

void UILoopAD::OnCloseBtnClick() {
    if (video_.showing()) return;  // the video's answer decides
    CloseAndStart();
}

void UILoopAD::CloseAndStart() {
    CloseUI();
    BattleEvent::OnBattleStartPanelClose().Invoke();
}

}  // namespace wg
