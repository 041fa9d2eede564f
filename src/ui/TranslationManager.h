#pragma once
// The full-screen cross-fade between two captured pictures: the game-over
// panel captures the first before it opens the result panel, which captures
// the second and plays the fade. The view "TranslationImg" (a RawImage on the
// manager's own canvas, over the panels) shows the first picture with the
// second on top at the fade's progress, 0 to 1 over 2 s of game time at
// constant speed, then hides. Headless there are no pictures; the view, the
// progress and the end callback run all the same.
#include <functional>
#include <string_view>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/render/DrawList.h"
#include "framework/MonoSingleton.h"

namespace eng::ui {
class RawImage;
}

namespace wg {

class TranslationManager : public MonoSingleton<TranslationManager> {
public:
    static constexpr std::string_view kTypeName = "TranslationManager";
    static constexpr std::string_view kViewName = "TranslationImg";
    static constexpr float kDuration = 2.0f;   // seconds of game time
    static constexpr int kSortingOrder = 150;  // over the panels, under the loading screen

    // The manager on its own canvas, as a child of `parent` (the persistent root).
    static TranslationManager& CreateIns(eng::GameObject& parent);

    // Render the main camera into the first or second picture; both pictures
    // are made, at the full-screen capture size, on the first capture.
    void CaptureToFirst();
    void CaptureToSecond();

    // Plays the cross-fade from the first picture to the second. A fade still
    // running ends at once (its callback runs) and the new one starts from 0.
    void ShowTranslation();
    void ShowTranslation(std::function<void()> endCb);

protected:
    void OnDestroyIns() override;

private:
    void InitRenderTextures();
    eng::ui::RawImage& View();

    eng::render::CaptureId firstRenderTexture_;
    eng::render::CaptureId secondRenderTexture_;
    bool initRenderTextureFlag_ = false;
    eng::Handle<eng::ui::RawImage> rawImg_;
    eng::TweenHandle fade_;
};

}  // namespace wg
