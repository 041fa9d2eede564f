/*
 * Keeps the hero's health on a slider and places that slider above the hero. Start looks up the
 * hero, then places the bar and marks it dirty; health events just set the same flag. A loop
 * started on enable wakes at the end of each frame and writes the slider if the flag is set.
 */
#include "ui/battle/PlayerHpBar.h"

#include "battle/BattleEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "entity/Player.h"
#include "ui/PanelWidgets.h"
#include "world/BattleScene.h"

namespace wg {

void PlayerHpBar::Awake() {
    eng::GameObject* node = sliderPath.empty() ? &gameObject() : FindWidget(gameObject(), sliderPath);
    if (node != nullptr) slider_ = node->GetComponent<eng::ui::Slider>();
}

void PlayerHpBar::Start() {
    if (BattleScene* scene = BattleScene::Instance()) player_ = scene->player();
    RefreshPos();
    RefreshHp();
}

void PlayerHpBar::OnEnable() {
    BattleEvent::OnUpdateHp().AddListener(this, &PlayerHpBar::RefreshHp);
    StartCoroutine(RefreshAtEndOfFrames());
}

void PlayerHpBar::RefreshPos() {
    const Player* hero = player_.Get();
    const eng::render::Camera* camera = eng::Runtime::Get().render().mainCamera();
    auto* rect = gameObject().GetComponent<eng::ui::RectTransform>();
    if (hero == nullptr || camera == nullptr || rect == nullptr) return;
    const eng::Vec2 feet = hero->transform().position().xy();
    // The height is added in world units before the projection, so its size on screen follows the
    // camera's view.
    const eng::Vec2 screen =
        camera->View(eng::Runtime::Get().device().ScreenSize()).WorldToScreen(feet + eng::Vec2{0.0f, heightAboveHero});
    // The canvas may not have had its first layout pass yet.
    eng::ui::LayoutRebuilder::ForceRebuild(*rect);
    rect->SetAnchoredPosition(rect->AnchoredPositionAt(screen));
}

void PlayerHpBar::RefreshHp() { dirty_ = true; }

// One delayed step for as long as the bar is enabled, rather than one per
// change: the hero is hit many times a second.
eng::Coroutine PlayerHpBar::RefreshAtEndOfFrames() {
    for (;;) {
        co_await eng::EndOfFrame();
        if (!dirty_) continue;
        // Cleared before the handles are checked: with the hero or the slider gone the request is
        // dropped, and the loop waits for the next one.
        dirty_ = false;
        const Player* hero = player_.Get();
        eng::ui::Slider* slider = slider_.Get();
        if (hero == nullptr || slider == nullptr) continue;
        // The maximum goes first, so the value is set against the new range.
        slider->SetMaxValue(static_cast<float>(hero->MaxHp()));
        slider->SetValueWithoutNotify(static_cast<float>(hero->Hp()));
    }
}

}  // namespace wg
