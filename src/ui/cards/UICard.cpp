/*
 * Builds a page of skill cards and keeps one of them selected. The first open builds the icons
 * once the configs are loaded; later showings only refresh them through OnEnable. skillIds_ and
 * skillIconList_ run in parallel, and curIdx_ indexes both. Refresh redraws icons, count and card,
 * while a click only moves the selection and redraws the card.
 */
#include "ui/cards/UICard.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/text/CsFormat.h"
#include "framework/CommonUtils.h"
#include "skill/SkillConfig.h"
#include "skill/SkillDataManager.h"
#include "ui/ConfigReady.h"
#include "ui/PanelWidgets.h"
#include "ui/battle/CardInfo.h"
#include "ui/battle/SkillIcon.h"

namespace wg {
namespace {

constexpr std::string_view kItemTemplate = "List/Viewport/Content/ItemTemplate";

std::vector<const SkillConfig*> CollectionSkills() {
    std::vector<const SkillConfig*> skills;
    for (const auto& config : ConfigManager::Instance()->Table<SkillConfig>().GetAll())
        if (!config->isHideCard) skills.push_back(config.get());
    // SortId compares the ids in place of plain string order; the stable sort keeps table order
    // for ids it ranks equal.
    std::stable_sort(skills.begin(), skills.end(),
                     [](const SkillConfig* a, const SkillConfig* b) { return CommonUtils::SortId(a->id, b->id) < 0; });
    return skills;
}

bool Picked(const std::string& id) {
    const SkillDataManager* skills = SkillDataManager::Instance();
    const SkillData* data = skills != nullptr ? skills->GetSkillData(id) : nullptr;
    return data != nullptr && data->hasPick;
}

}  // namespace

void UICard::OnOpen(const std::any& /*uiData*/) {
    if (!built_) WhenConfigsLoaded(*this, &UICard::Build);
}

void UICard::OnEnable() {
    // The page can be enabled before Build has run, when there are no icons to refresh yet.
    if (built_) Refresh();
}

void UICard::Build() {
    // Opening twice before the configs arrive can request two builds; the second must not add
    // every card again.
    if (built_) return;
    built_ = true;
    eng::GameObject* source = FindWidget(gameObject(), kItemTemplate);
    if (source == nullptr) return;
    source->SetActive(false);
    // The click callbacks hold a handle and not a bare pointer, so a click after the page is gone
    // does nothing.
    const eng::Handle<UICard> self(this);
    for (const SkillConfig* config : CollectionSkills()) {
        eng::GameObject& made = eng::Instantiate(*source, source->parent());
        auto* icon = made.GetComponent<SkillIcon>();
        if (icon == nullptr) {
            eng::Destroy(made);
            continue;
        }
        // Taken from the list's size, so it matches the slot filled below: the first card gets 0,
        // the next 1.
        const int idx = static_cast<int>(skillIconList_.size());
        made.SetName("Card_" + config->id);
        icon->SetIdx(idx);
        icon->InitClickCb([self](const std::string& /*skillId*/, int clicked) {
            if (UICard* page = self.Get()) page->OnIconClick(clicked);
        });
        made.SetActive(true);
        skillIds_.push_back(config->id);
        skillIconList_.emplace_back(*icon);
    }
    curIdx_ = 0;
    Refresh();
}

void UICard::Refresh() {
    int picked = 0;
    for (std::size_t i = 0; i < skillIconList_.size(); ++i) {
        SkillIcon* icon = skillIconList_[i].Get();
        if (icon == nullptr) continue;
        const bool known = Picked(skillIds_[i]);
        picked += known ? 1 : 0;
        // An empty id stands for a skill not yet picked up, which keeps its identity hidden.
        // ShowCard does the same.
        icon->InitSkill(known ? skillIds_[i] : std::string(), {});
        icon->Select(static_cast<int>(i) == curIdx_);
    }
    SetTextAt(gameObject(), "Count", eng::CsFormat("已收集 {0}/{1}", picked, skillIconList_.size()));
    ShowCard();
}

void UICard::OnIconClick(int idx) {
    if (idx == curIdx_ || idx < 0 || idx >= static_cast<int>(skillIconList_.size())) return;
    curIdx_ = idx;
    for (std::size_t i = 0; i < skillIconList_.size(); ++i)
        if (SkillIcon* icon = skillIconList_[i].Get()) icon->Select(static_cast<int>(i) == curIdx_);
    ShowCard();
}

void UICard::ShowCard() {
    eng::GameObject* node = FindWidget(gameObject(), "CardInfo");
    auto* card = node != nullptr ? node->GetComponent<CardInfo>() : nullptr;
    // The empty check also guards the index below, as curIdx_ is 0 even when no icon was built.
    if (card == nullptr || skillIds_.empty()) return;
    const std::string& id = skillIds_[static_cast<std::size_t>(curIdx_)];
    card->Init(Picked(id) ? id : std::string());
}

}  // namespace wg
