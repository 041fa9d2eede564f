/*
 * Shows either a skill looked up by id or a plain sprite; both ways end in ShowText and
 * ShowPicture, which set every part of the view except the selection frame. The frame belongs to
 * Select alone once Awake has hidden it. Clicks pass the stored id and index to the callback.
 */
#include "ui/SkillIcon.h"

#include "config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "skill/SkillConfig.h"
#include "ui/PanelWidgets.h"

namespace wg {

void SkillIcon::Awake() {
    if (auto* button = gameObject().GetComponent<eng::ui::Button>()) {
        button->onClick().AddListener(*this, [this] { OnClick(); }, eng::OwnerBound::Span::UntilDestroyed);
    }
    // Matches the initial isSelect_ of false; Select skips unchanged values and so relies on frame
    // and flag agreeing.
    SetActiveAt(gameObject(), selectPath, false);
}

void SkillIcon::InitSkill(const std::string& id, const std::string& text) {
    skillId_ = id;
    text_ = text;
    RefreshView();
}

void SkillIcon::InitSprite(const std::string& img, const std::string& text) {
    text_ = text;
    ShowText();
    // An empty name gets a white tint with alpha 0, which makes the image invisible while its node
    // stays active.
    ShowPicture(img, img.empty() ? eng::Color{1.0f, 1.0f, 1.0f, 0.0f} : eng::Color::White(), false, false);
}

void SkillIcon::RefreshView() {
    ShowText();
    const ConfigManager* configs = ConfigManager::Instance();
    const SkillConfig* config =
        configs != nullptr && !skillId_.empty() ? configs->Table<SkillConfig>().Get(skillId_) : nullptr;
    // A missing config manager, an empty id and an unknown id all end here, with both marks
    // switched off.
    if (config == nullptr) {
        ShowPicture(questionIcon, questionColor, false, false);
        return;
    }
    // The weapon mark is the inverse of the passive flag: a skill that is not passive counts as a
    // weapon.
    ShowPicture(config->icon.address(), eng::Color::White(), !config->isPassiveSkill, config->isSuper);
}

void SkillIcon::ShowText() {
    SetActiveAt(gameObject(), lvTextPath, !text_.empty());
    if (!text_.empty()) SetTextAt(gameObject(), lvTextPath, text_);
}

void SkillIcon::ShowPicture(const std::string& sprite, eng::Color tint, bool weapon, bool super) {
    if (eng::GameObject* node = FindWidget(gameObject(), spritePath)) {
        if (auto* image = node->GetComponent<eng::ui::Image>()) {
            image->SetSprite(sprite);
            image->SetColor(tint);
        }
    }
    SetActiveAt(gameObject(), weaponSkillEffPath, weapon);
    SetActiveAt(gameObject(), superWeaponEffPath, super);
}

void SkillIcon::Select(bool selected) {
    if (selected == isSelect_) return;
    isSelect_ = selected;
    SetActiveAt(gameObject(), selectPath, selected);
}

void SkillIcon::OnClick() {
    if (clickCb_) clickCb_(skillId_, curIdx_);
}

}  // namespace wg
