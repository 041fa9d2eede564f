#pragma once
// A skill's (or any) picture with its markers: the weapon mark for weapon
// skills, the super mark for super weapons, an optional level text and a
// selection frame. An id without a skill record shows the question picture.
//
// Template layout (paths below the node, authored): `spritePath` (Image),
// `lvTextPath`, `weaponSkillEffPath`, `superWeaponEffPath`, `selectPath`;
// a Button on the node makes it tappable.
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace wg {

class SkillIcon : public eng::Component {
public:
    std::string spritePath = "Sprite";
    std::string lvTextPath = "LvText";
    std::string weaponSkillEffPath = "WeaponMark";
    std::string superWeaponEffPath = "SuperMark";
    std::string selectPath = "Select";
    std::string questionIcon = "ui_question";            // sprite
    eng::Color questionColor{0.68f, 0.71f, 0.78f, 1.0f};  // tint of the question picture

    ENG_REFLECT(SkillIcon, spritePath, lvTextPath, weaponSkillEffPath, superWeaponEffPath, selectPath, questionIcon,
                questionColor)

    void InitSkill(const std::string& id, const std::string& text);
    // `img` empty: no picture at all (an empty slot).
    void InitSprite(const std::string& img, const std::string& text);
    void Select(bool selected);
    void SetIdx(int idx) { curIdx_ = idx; }
    void InitClickCb(std::function<void(const std::string&, int)> cb) { clickCb_ = std::move(cb); }

    const std::string& skillId() const { return skillId_; }
    bool isSelect() const { return isSelect_; }

protected:
    void Awake() override;

private:
    void RefreshView();
    void ShowText();
    void ShowPicture(const std::string& sprite, eng::Color tint, bool weapon, bool super);
    void OnClick();

    std::string skillId_;
    std::string text_;
    bool isSelect_ = false;
    int curIdx_ = 0;
    std::function<void(const std::string&, int)> clickCb_;
};

}  // namespace wg
