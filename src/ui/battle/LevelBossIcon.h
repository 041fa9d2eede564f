#pragma once
// A monster's animated portrait (its config's `enemyIconAnim`), shown on the
// Image of its node in `tint` once the animation has arrived (the Image stays
// as authored, normally transparent, until then); tapping it runs the click
// callback when one was given.
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace eng {
class Animator;
namespace ui {
class Image;
}
}  // namespace eng

namespace wg {

inline constexpr std::string_view kMissingMonsterConfigMessage = "Monster Config 不存在 ";
// The state every portrait animation plays.
inline constexpr std::string_view kBossIconState = "Idle";

class LevelBossIcon : public eng::Component {
public:
    bool showBossTipPanel = false;  // authored; not read

    ENG_REFLECT(LevelBossIcon, showBossTipPanel)

    void Init(const std::string& id, std::function<void()> clickCb);
    void InitAnimatorController(const std::string& clipsAddress);
    void OnBtnClick();
    // White shows the portrait, black its silhouette.
    void SetTint(eng::Color tint);

    const std::string& monsterId() const { return monsterId_; }
    // The portrait's current picture; empty until the animation has loaded.
    const std::string& CurrentSprite() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    eng::Handle<eng::Animator> anim_;
    eng::Handle<eng::ui::Image> image_;
    std::string monsterId_;
    std::function<void()> btnClickCb_;
    eng::Color tint_ = eng::Color::White();
};

}  // namespace wg
