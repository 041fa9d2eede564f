#pragma once
// The picture of a skill or a currency with its level or count text, the
// weapon and super markers, and a selection mark. A skill's picture is the
// art sprite named by its config's icon address.
//
// Template layout below the icon's node: Sprite (Image), LvText (Text),
// WeaponEff, SuperEff, Select; a Button on the node itself makes it tappable.
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"
#include "types/CurrencyType.h"

namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

namespace wg {

class SkillIcon : public eng::Component {
public:
    using ClickCb = std::function<void(const std::string& skillId, int idx)>;

    // Authored.
    std::string questionIcon = "icon_question";
    eng::Color questionColor{0.62f, 0.66f, 0.74f, 1.0f};

    // An empty id, or one without a config, shows the question picture.
    void InitSkill(std::string id, std::string text);
    // Empty `img`: fully transparent.
    void InitSprite(std::string img, std::string text);
    // count > 9: the digits; 1 … 9: "X" and the digit; otherwise no text.
    void InitCurrencyCount(CurrencyType type, int count);
    void Select(bool select);
    void SetIdx(int idx) { curIdx_ = idx; }
    void InitClickCb(ClickCb cb) { clickCb_ = std::move(cb); }

    const std::string& skillId() const { return skillId_; }
    bool isSelect() const { return isSelect_; }

    ENG_REFLECT(SkillIcon, questionIcon, questionColor)

protected:
    void Awake() override;

private:
    void RefreshView();
    void ShowPicture(std::string sprite, eng::Color color);
    void ShowText(const std::string& text);
    void ShowMarkers(bool weapon, bool super);
    void OnClick();

    std::string skillId_;
    std::string text_;
    bool isSelect_ = false;
    int curIdx_ = 0;
    ClickCb clickCb_;
};

}  // namespace wg
