/*
 * Pulses the start button and turns its first press into a coroutine that runs gameEntry and then
 * starts the first lobby transition. The pulse belongs to this component and is killed with it.
 */
#include "ui/LaunchScene.h"

#include "engine/anim/TweenManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "ui/LoadSceneManager.h"
#include "ui/PanelWidgets.h"

namespace wg {

void LaunchScene::Awake() { BindClick(*this, "StartBtn", &LaunchScene::OnStartBtn); }

void LaunchScene::Start() {
    eng::GameObject* button = FindWidget(gameObject(), "StartBtn");
    if (button == nullptr) return;
    eng::Transform& t = button->transform();
    // The tween's lambdas hold the transform by reference, so the target carries a check that the
    // button is still alive.
    const eng::Handle<eng::GameObject> alive(button);
    const eng::TweenTarget target{this, [alive] { return alive.IsAlive(); }};
    auto& tweens = eng::Runtime::Get().tweens();
    auto scaleTo = [&](float scale) {
        return tweens
            .To(
                target, [&t] { return t.localScale(); }, [&t](eng::Vec3 s) { t.SetLocalScale(s); },
                eng::Vec3::One() * scale, kPulseHalfSeconds)
            .SetEase(eng::Ease::Linear);
    };
    // One loop lasts a second: half to reach scale 1.8, half to return to 1.6.
    seq_ =
        tweens.Sequence(target).Append(scaleTo(kPulseLarge)).Append(scaleTo(kPulseSmall)).SetLoops(eng::kInfiniteLoops);
}

void LaunchScene::OnDestroy() { eng::Runtime::Get().tweens().Kill(seq_); }

void LaunchScene::OnStartBtn() {
    if (started_) return;
    // Set before the coroutine starts, so a second press during its waiting frames cannot start
    // another entry.
    started_ = true;
    StartCoroutine(EnterGame());
}

eng::Coroutine LaunchScene::EnterGame() {
    co_await eng::NextFrame();
    if (gameEntry) gameEntry();
    co_await eng::NextFrame();
    // LoadSceneManager must exist by now; gameEntry is what has to bring it up.
    LoadSceneManager::Instance()->FirstEnterLobbyScene();
}

}  // namespace wg
