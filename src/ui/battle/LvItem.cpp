/*
 * Shows an icon and a row of level pips for either a skill or a prop. Both Init methods follow one
 * path: store the id, set the icon, build as many pips as the config allows levels, then light
 * them. curId_ serves both taps and selection, so it always names what was last shown. Calling an
 * Init again rebuilds the row for the new id.
 */
#include "ui/battle/LvItem.h"

#include "config/ConfigManager.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "meta/PropConfig.h"
#include "skill/SkillConfig.h"
#include "ui/PanelWidgets.h"
#include "ui/battle/SkillIcon.h"

namespace wg {

namespace {

constexpr char kPipTemplate[] = "LvContent/Pip";

SkillIcon* IconOf(const eng::GameObject& item) {
    eng::GameObject* node = FindWidget(item, "Icon");
    return node != nullptr ? node->GetComponent<SkillIcon>() : nullptr;
}

}  // namespace

void LvItem::Awake() {
    if (auto* button = gameObject().GetComponent<eng::ui::Button>()) {
        button->onClick().AddListener(
            *this,
            [this] {
                // The callback is read at tap time, so InitClickCb may be called before or after
                // Awake, or again to replace it.
                if (clickCb_) clickCb_(curId_);
            },
            eng::OwnerBound::Span::UntilDestroyed);
    }
}

void LvItem::InitSkill(const std::string& id, int lv) {
    curId_ = id;
    if (SkillIcon* icon = IconOf(gameObject())) icon->InitSkill(id, {});
    const SkillConfig* config = ConfigManager::Instance()->Table<SkillConfig>().Get(id);
    MakePips(config != nullptr ? config->maxLv : 0);
    // Must follow MakePips, because RefreshLv only touches pips that already exist.
    RefreshLv(lv);
}

void LvItem::InitProp(const std::string& id, int lv) {
    curId_ = id;
    const PropConfig* config = ConfigManager::Instance()->Table<PropConfig>().Get(id);
    // An unknown prop passes an empty address to the icon and gets no pips.
    if (SkillIcon* icon = IconOf(gameObject())) icon->InitSprite(config != nullptr ? config->icon.address() : "", {});
    MakePips(config != nullptr ? static_cast<int>(config->costList.size()) : 0);
    RefreshLv(lv);
}

void LvItem::MakePips(int count) {
    for (const eng::Handle<eng::GameObject>& made : pips_) {
        // The handle is empty when the node has already gone, so nothing is destroyed twice.
        if (eng::GameObject* node = made.Get()) eng::Destroy(*node);
    }
    pips_.clear();
    eng::GameObject* pip = FindWidget(gameObject(), kPipTemplate);
    if (pip == nullptr) return;
    for (int i = 0; i < count; ++i) {
        // The copy goes under the template's own parent, where the layout group places it, and is
        // switched on because the template is hidden.
        eng::GameObject& made = eng::Instantiate(*pip, pip->parent());
        made.SetName("Pip" + std::to_string(i));
        made.SetActive(true);
        pips_.push_back(made.handle());
    }
}

void LvItem::RefreshLv(int lv) {
    // With five pips and lv 2, pips 0 and 1 are lit and the other three dark. A level of 0 lights
    // none, and one above the pip count lights the whole row.
    for (std::size_t i = 0; i < pips_.size(); ++i) {
        eng::GameObject* pip = pips_[i].Get();
        if (eng::GameObject* lit = pip != nullptr ? pip->Find("Lit") : nullptr)
            lit->SetActive(static_cast<int>(i) < lv);
    }
}

void LvItem::CheckSelect(const std::string& id) {
    // Passes false on a mismatch too, so calling this on each item with one id also clears the
    // earlier selection.
    if (SkillIcon* icon = IconOf(gameObject())) icon->Select(curId_ == id);
}

}  // namespace wg
