/*
 * Fills the pause sheet anew on each open, after pausing the battle. Hero, slots and attributes
 * are each read from the current battle hero, and without one the texts fall back and the slots go
 * blank. The buttons open other panels, close the sheet or end the run.
 */
#include "ui/battle/UIAttribute.h"

#include <string>

#include "battle/BattlePanelNames.h"
#include "config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "entity/Player.h"
#include "framework/IPanelOpener.h"
#include "meta/HeroConfig.h"
#include "skill/AdditionDescConfig.h"
#include "skill/BaseSkill.h"
#include "ui/PanelWidgets.h"
#include "ui/UIMap.h"
#include "ui/battle/BattleHero.h"
#include "ui/battle/BattlePause.h"
#include "ui/battle/SkillIcon.h"

namespace wg {

namespace {

// The attribute list walks the enum's numbers from the first to the last of these, both included,
// so the order of the enumerators sets the order of the lines, and a value added outside the range
// is not listed.
constexpr AdditionType kFirstAddition = AdditionType::AtkUp;
constexpr AdditionType kLastAddition = AdditionType::ReviveCountUp;

}  // namespace

void UIAttribute::Awake() {
    BindClick(*this, "Window/MapBtn", &UIAttribute::OnMapBtnClick);
    BindClick(*this, "Window/CombinBtn", &UIAttribute::OnCombinBtnClick);
    BindClick(*this, "Window/ContinueBtn", &UIAttribute::OnContinueBtnClick);
    BindClick(*this, "Window/ReturnBtn", &UIAttribute::OnReturnBtnClick);
}

void UIAttribute::OnOpen(const std::any& /*uiData*/) {
    PauseBattle();
    ShowHero();
    ShowSlots();
    ShowAttributes();
}

void UIAttribute::OnClose() { ResumeBattleUnlessOpen({kLvUpPanel}); }

void UIAttribute::ShowHero() {
    const Player* hero = BattleHero();
    const HeroConfig* config = hero != nullptr ? hero->heroConfig() : nullptr;
    SetTextAt(gameObject(), "Window/HeroName", config != nullptr ? config->heroName : std::string());
    SetTextAt(gameObject(), "Window/HpText",
              hero != nullptr ? std::to_string(hero->Hp()) + "/" + std::to_string(hero->MaxHp()) : std::string());
}

void UIAttribute::ShowSlots() {
    const Player* hero = BattleHero();
    eng::GameObject* slots = FindWidget(gameObject(), "Window/Slots");
    if (slots == nullptr) return;
    int i = 0;
    // Fills `count` slots from number `first` on, then leaves in `i` the number of the slot after
    // them. Slots past the end of the list are blanked, so a skill from an earlier open does not
    // stay.
    auto show = [&](const Entity::SkillList& list, int first, int count) {
        for (int k = 0; k < count; ++k) {
            eng::GameObject* node = slots->Find("Slot" + std::to_string(first + k));
            SkillIcon* icon = node != nullptr ? node->GetComponent<SkillIcon>() : nullptr;
            if (icon == nullptr) continue;
            const BaseSkill* skill =
                k < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(k)].Get() : nullptr;
            if (skill != nullptr) {
                icon->InitSkill(skill->GetSkillConfig().id, "Lv." + std::to_string(skill->Lv()));
            } else {
                icon->InitSprite({}, {});
            }
        }
        i = first + count;
    };
    const Entity::SkillList none;
    // Weapons take Slot0 to Slot5, which leaves `i` at 6 for the passive skills.
    show(hero != nullptr ? hero->NormalSkillList() : none, 0, kWeaponSlots);
    int passiveSlots = 0;
    while (slots->Find("Slot" + std::to_string(i + passiveSlots)) != nullptr) ++passiveSlots;
    // The passive slots are counted by name until one is missing: with Slot6 to Slot9 present the
    // count is 4. The numbering must have no gap, and skills beyond the last slot are not shown.
    show(hero != nullptr ? hero->PassiveSkillList() : none, i, passiveSlots);
}

void UIAttribute::ShowAttributes() {
    const Player* hero = BattleHero();
    const AdditionDescConfig* descs = ConfigManager::Instance()->Single<AdditionDescConfig>();
    std::string lines;
    if (hero != nullptr && descs != nullptr) {
        for (int type = static_cast<int>(kFirstAddition); type <= static_cast<int>(kLastAddition); ++type) {
            const AdditionCount addition{0, static_cast<AdditionType>(type),
                                         hero->GetAdditionCount(static_cast<AdditionType>(type))};
            // Values of exactly zero and types without a description get no line.
            if (addition.count == 0.0f || descs->GetDesc(addition.type).empty()) continue;
            // The break goes before each line but the first, so the text does not end in an empty
            // line.
            if (!lines.empty()) lines += '\n';
            lines += addition.GetDesc(*descs);
        }
    }
    SetTextAt(gameObject(), "Window/Attributes", lines.empty() ? std::string("暂无加成") : lines);
}

void UIAttribute::OnMapBtnClick() {
    Panels::OpenUI(kMapPanel);
    CloseUI();
}

void UIAttribute::OnCombinBtnClick() { Panels::OpenUI(kCombinListPanel); }

void UIAttribute::OnReturnBtnClick() {
    CloseUI();
    // The run ends as a death: the game-over panel follows.
    if (Player* hero = BattleHero()) hero->KillSelf();
}

}  // namespace wg
