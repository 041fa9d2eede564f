#pragma once
// The boss bar across the top of the battle: the multi-bar health of one boss
// object and its portrait. A second boss of the same kind is another object,
// so it starts a fresh bar.
//
// Template layout (paths below the node, authored): `bloodSlidePath`
// (ColorHpSlider), `bossIconPath` (LevelBossIcon).
#include <string>

#include "engine/core/Handle.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace wg {

class ColorHpSlider;
class LevelBossIcon;

class BossHP : public eng::Component {
public:
    std::string bloodSlidePath = "Bars";
    std::string bossIconPath = "Icon";

    ENG_REFLECT(BossHP, bloodSlidePath, bossIconPath)

    void ShowBossHp(const std::string& id, int hp, int maxHp, int instanceId);
    void HideBossHp();
    void RefreshIcon();

    const std::string& curMonsterId() const { return curMonsterId_; }
    int monsterInsId() const { return monsterInsId_; }
    ColorHpSlider* bloodSlide() const { return bloodSlide_.Get(); }

protected:
    void Awake() override;

private:
    eng::Handle<ColorHpSlider> bloodSlide_;
    eng::Handle<LevelBossIcon> bossIcon_;
    std::string curMonsterId_;
    int monsterInsId_ = 0;
};

}  // namespace wg
