/*
 * Captures the camera into two textures and fades from one to the other on a full-screen view.
 * Callers capture first, capture second, then show; the textures are made by the first capture and
 * the view by the first show. Both are kept for later fades, and the textures are released when
 * the manager is destroyed.
 */
#include "ui/TranslationManager.h"

#include <string>
#include <utility>

#include "engine/anim/TweenManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/CameraUtils.h"

namespace wg {

TranslationManager& TranslationManager::CreateIns(eng::GameObject& parent) {
    // A repeated call returns the living manager and ignores the new parent, so there is never a
    // second canvas from here.
    if (TranslationManager* existing = Instance()) return *existing;
    eng::GameObject& node = parent.CreateChild(std::string(kTypeName));
    node.AddComponent<eng::ui::Canvas>().SetSortingOrder(kSortingOrder);
    return node.AddComponent<TranslationManager>();
}

void TranslationManager::InitRenderTextures() {
    if (initRenderTextureFlag_) return;
    initRenderTextureFlag_ = true;
    firstRenderTexture_ = CameraUtils::CreateScreenRenderTexture();
    secondRenderTexture_ = CameraUtils::CreateScreenRenderTexture();
}

void TranslationManager::CaptureToFirst() {
    InitRenderTextures();
    CameraUtils::CameraCapture(firstRenderTexture_);
}

void TranslationManager::CaptureToSecond() {
    InitRenderTextures();
    CameraUtils::CameraCapture(secondRenderTexture_);
}

eng::ui::RawImage& TranslationManager::View() {
    // The handle is empty before the first show and after the view was destroyed; in both cases a
    // new view is built.
    if (eng::ui::RawImage* view = rawImg_.Get()) return *view;
    eng::ui::RectTransform& element = eng::ui::CreateElement(gameObject(), std::string(kViewName));
    element.SetStretch();
    auto& view = element.gameObject().AddComponent<eng::ui::RawImage>();
    rawImg_ = eng::Handle<eng::ui::RawImage>(view);
    return view;
}

void TranslationManager::ShowTranslation() { ShowTranslation({}); }

void TranslationManager::ShowTranslation(std::function<void()> endCb) {
    auto& tweens = eng::Runtime::Get().tweens();
    // Must come before the view is set up: completing the old fade runs its end step, which hides
    // the view and would otherwise hide the new fade too.
    tweens.Kill(fade_, /*complete=*/true);
    eng::ui::RawImage& view = View();
    // Set on every show: the pictures may have been made after the view.
    view.SetTexture(firstRenderTexture_);
    view.SetBlendTexture(secondRenderTexture_);
    view.SetBlend(0.0f);
    view.gameObject().SetActive(true);
    // Last among its siblings, the view is drawn over anything else on this canvas.
    view.gameObject().SetAsLastSibling();
    // The tween's callbacks hold a handle instead of a reference, because the view may be
    // destroyed during the fade.
    const eng::Handle<eng::ui::RawImage> handle(view);
    fade_ = tweens
                .To(
                    eng::TweenTarget{&view, [handle] { return handle.IsAlive(); }},
                    [handle] { return handle ? handle.Get()->blend() : 0.0f; },
                    [handle](float blend) {
                        if (eng::ui::RawImage* v = handle.Get()) v->SetBlend(blend);
                    },
                    1.0f, kDuration)
                .SetEase(eng::Ease::Linear)
                .OnComplete([handle, endCb = std::move(endCb)] {
                    // Hidden before the callback runs, so a callback that starts another fade does
                    // not have its view switched off afterwards.
                    if (eng::ui::RawImage* v = handle.Get()) v->gameObject().SetActive(false);
                    if (endCb) endCb();
                });
}

void TranslationManager::OnDestroyIns() {
    CameraUtils::ReleaseRenderTexture(firstRenderTexture_);
    CameraUtils::ReleaseRenderTexture(secondRenderTexture_);
}

}  // namespace wg
