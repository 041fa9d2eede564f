/*
 * Fills one icon from a skill id, a sprite name or a currency count. The Init calls all end in the
 * same three helpers for picture, text and markers, so an icon can be filled again and nothing of
 * its last content stays visible. A child missing from the template is skipped without an error. A
 * tap passes the stored skill id and index to the callback, if one is set.
 */
#include "ui/battle/SkillIcon.h"

#include "config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CommonUtils.h"
#include "meta/CurrencyConfig.h"
#include "skill/SkillConfig.h"
#include "ui/PanelWidgets.h"

namespace wg {

namespace {

constexpr eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

template <class T>
T* ChildComponent(const eng::GameObject& root, const char* path) {
    eng::GameObject* node = root.Find(path);
    return node != nullptr ? node->GetComponent<T>() : nullptr;
}

// The empty result for zero or less makes ShowText switch the label off.
std::string CurrencyCountText(int count) {
    if (count > 9) return CommonUtils::GetSpriteTextStr(std::to_string(count));
    if (count > 0) return CommonUtils::GetSpriteTextStr("X" + std::to_string(count));
    return {};
}

}  // namespace

void SkillIcon::Awake() {
    // The listener lasts until destruction because Awake does not run again when the icon is
    // hidden and shown.
    if (auto* button = gameObject().GetComponent<eng::ui::Button>())
        button->onClick().AddListener(
            *this, [this] { OnClick(); }, eng::OwnerBound::Span::UntilDestroyed);
}

void SkillIcon::OnClick() {
    if (clickCb_) clickCb_(skillId_, curIdx_);
}

void SkillIcon::InitSkill(std::string id, std::string text) {
    skillId_ = std::move(id);
    text_ = std::move(text);
    RefreshView();
}

void SkillIcon::RefreshView() {
    ShowText(text_);
    const SkillConfig* config =
        skillId_.empty() ? nullptr : ConfigManager::Instance()->Table<SkillConfig>().Get(skillId_);
    if (config == nullptr) {
        ShowPicture(questionIcon, questionColor);
        ShowMarkers(false, false);
        return;
    }
    // The weapon marker means "not passive", so an active super skill shows both markers.
    ShowPicture(config->icon.address(), kWhite);
    ShowMarkers(!config->isPassiveSkill, config->isSuper);
}

void SkillIcon::InitSprite(std::string img, std::string text) {
    ShowPicture(img, img.empty() ? kClear : kWhite);
    text_ = std::move(text);
    ShowText(text_);
    ShowMarkers(false, false);
}

void SkillIcon::InitCurrencyCount(CurrencyType type, int count) {
    const CurrencyConfig* config = ConfigManager::Instance()->Single<CurrencyConfig>();
    const SpriteReference* icon = config != nullptr ? config->GetCurrencyIcon(type) : nullptr;
    // A currency without an icon gives an empty address, hence a transparent picture; the count is
    // still shown.
    InitSprite(icon != nullptr ? icon->address() : std::string(), CurrencyCountText(count));
}

void SkillIcon::Select(bool select) {
    // isSelect_ starts false, so Select(false) on a new icon leaves the mark alone: the template
    // must have it hidden.
    if (isSelect_ == select) return;
    isSelect_ = select;
    if (eng::GameObject* mark = gameObject().Find("Select")) mark->SetActive(select);
}

void SkillIcon::ShowPicture(std::string sprite, eng::Color color) {
    auto* image = ChildComponent<eng::ui::Image>(gameObject(), "Sprite");
    if (image == nullptr) return;
    image->SetSprite(std::move(sprite));
    // Set on each call, since the icon may still be transparent or tinted from its last use.
    image->SetColor(color);
}

void SkillIcon::ShowText(const std::string& text) {
    eng::GameObject* node = gameObject().Find("LvText");
    if (node == nullptr) return;
    node->SetActive(!text.empty());
    if (auto* label = node->GetComponent<eng::ui::Text>()) label->SetText(text);
}

void SkillIcon::ShowMarkers(bool weapon, bool super) {
    if (eng::GameObject* mark = gameObject().Find("WeaponEff")) mark->SetActive(weapon);
    if (eng::GameObject* mark = gameObject().Find("SuperEff")) mark->SetActive(super);
}

}  // namespace wg
