/*
 * Renders one level-up offer from its own copy of the data. Init stores or clears that copy, and
 * RefreshView first switches between the locked and open look, then fills the card by offer type.
 * Cards are reused, so each path also sets or hides the parts that another type may have left on
 * show.
 */
#include "ui/battle/LvUpInfoView.h"

#include "config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/text/CsFormat.h"
#include "engine/ui/Button.h"
#include "skill/AdditionDescConfig.h"
#include "skill/SkillConfig.h"
#include "ui/PanelWidgets.h"
#include "ui/battle/SkillIcon.h"

namespace wg {

namespace {

SkillIcon* IconAt(const eng::GameObject& root, std::string_view path) {
    eng::GameObject* node = FindWidget(root, path);
    return node != nullptr ? node->GetComponent<SkillIcon>() : nullptr;
}

}  // namespace

void LvUpInfoView::Init(const LvUpInfoData* data) {
    lvUpInfoData_.reset();
    // Copied, so the caller's LvUpInfoData need not outlive the call.
    if (data != nullptr) lvUpInfoData_ = *data;
    RefreshView();
}

std::string LvUpInfoView::GetSkillAdditionDesc(const std::vector<AdditionCount>& list) {
    const AdditionDescConfig* descs = ConfigManager::Instance()->Single<AdditionDescConfig>();
    if (descs == nullptr) return {};
    std::string joined;
    for (const AdditionCount& addition : list) {
        // The break goes in only once there is text before it, so the result never starts with one
        // added here.
        if (!joined.empty()) joined += '\n';
        joined += addition.GetDesc(*descs);
    }
    return joined;
}

void LvUpInfoView::RefreshView() {
    // Runs first because it restores the shared parts. When unlocking it leaves NewTipText and
    // Combin alone, and ShowSkill or ShowCard decides those.
    ShowLocked(!lvUpInfoData_);
    if (!lvUpInfoData_) return;
    switch (lvUpInfoData_->type) {
        case LvUpItemType::Skill: ShowSkill(*lvUpInfoData_); break;
        case LvUpItemType::Coin: ShowCard(coinName, coinImg, coinDesc); break;
        case LvUpItemType::Hp: ShowCard(hpName, hpImg, hpDesc); break;
    }
}

void LvUpInfoView::ShowSkill(const LvUpInfoData& data) {
    const SkillConfig* config = data.skillConfig;
    // Without a config the card keeps the texts and icon it had, though ShowLocked has already
    // opened it.
    if (config == nullptr) return;
    const eng::GameObject& root = gameObject();
    SetTextAt(root, "NameText", config->skillName);
    const std::vector<AdditionCount> additions = config->GetAdditionCounts(data.lv);
    // A new skill shows its general description. An owned one shows what this level adds, or the
    // general text again when the level lists no additions.
    SetTextAt(root, "DescText", !data.isNew && !additions.empty() ? GetSkillAdditionDesc(additions) : config->desc);
    SetActiveAt(root, "NewTipText", true);
    // A new skill at level 1 reads "新" with "Lv.1" on the line below; an owned one going to level
    // 3 reads just "Lv.3".
    SetTextAt(root, "NewTipText", eng::CsFormat(kTipFormat, data.isNew ? kNewTip : "", data.lv));
    if (SkillIcon* icon = IconAt(root, "Icon")) icon->InitSkill(config->id, {});
    // An empty partner id means there is no synthesis to hint at, and the whole group is hidden.
    const bool hint = !data.canCombinSkillId.empty();
    SetActiveAt(root, "Combin", hint);
    if (hint) {
        if (SkillIcon* partner = IconAt(root, "Combin/Skill")) partner->InitSkill(data.canCombinSkillId, {});
    }
}

void LvUpInfoView::ShowCard(const std::string& name, const std::string& img, const std::string& desc) {
    const eng::GameObject& root = gameObject();
    SetTextAt(root, "NameText", name);
    SetTextAt(root, "DescText", desc);
    // Coin and heal offers have no level or partner, so what an earlier skill left here must go.
    SetActiveAt(root, "NewTipText", false);
    SetActiveAt(root, "Combin", false);
    if (SkillIcon* icon = IconAt(root, "Icon")) icon->InitSprite(img, {});
}

void LvUpInfoView::ShowLocked(bool locked) {
    const eng::GameObject& root = gameObject();
    for (const char* path : {"Bg", "Icon", "NameText", "DescText"}) SetActiveAt(root, path, !locked);
    if (locked) {
        SetActiveAt(root, "NewTipText", false);
        SetActiveAt(root, "Combin", false);
    }
    SetActiveAt(root, "NoEnoughLucky", locked);
    // Set both ways, so a card that was locked becomes tappable again with its next offer.
    if (auto* button = gameObject().GetComponent<eng::ui::Button>()) button->SetInteractable(!locked);
}

}  // namespace wg
