/*
 * Passes a boss's health on to the slider and its id to the portrait. Awake finds both widgets,
 * and either may be absent, in which case the other still works. The remembered id and instance
 * decide whether a call starts a fresh bar or only moves the target of the current one.
 */
#include "ui/battle/BossHP.h"

#include "engine/scene/GameObject.h"
#include "ui/PanelWidgets.h"
#include "ui/battle/ColorHpSlider.h"
#include "ui/battle/LevelBossIcon.h"

namespace wg {

void BossHP::Awake() {
    if (eng::GameObject* node = FindWidget(gameObject(), bloodSlidePath))
        bloodSlide_ = node->GetComponent<ColorHpSlider>();
    if (eng::GameObject* node = FindWidget(gameObject(), bossIconPath)) bossIcon_ = node->GetComponent<LevelBossIcon>();
}

void BossHP::ShowBossHp(const std::string& id, int hp, int maxHp, int instanceId) {
    gameObject().SetActive(true);
    ColorHpSlider* bars = bloodSlide_.Get();
    if (id != curMonsterId_ || instanceId != monsterInsId_) {
        curMonsterId_ = id;
        monsterInsId_ = instanceId;
        if (bars != nullptr) bars->InitProgress(static_cast<float>(hp), static_cast<float>(maxHp));
        RefreshIcon();
    }
    // For a boss just initialised this sets the same target again and changes nothing; for a known
    // boss it starts the trail.
    if (bars != nullptr) bars->SetProgress(static_cast<float>(hp), static_cast<float>(maxHp));
}

// The remembered ids stay, so showing the same object again continues its old bar.
void BossHP::HideBossHp() { gameObject().SetActive(false); }

void BossHP::RefreshIcon() {
    if (LevelBossIcon* icon = bossIcon_.Get()) icon->Init(curMonsterId_, {});
}

}  // namespace wg
