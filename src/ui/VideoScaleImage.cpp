/*
 * Creates one render texture on Awake and gives the same id to the player, which draws into it,
 * and to the image, which shows it. The id is kept so that OnDestroy can release it.
 */
#include "ui/VideoScaleImage.h"

#include "engine/core/Log.h"
#include "engine/render/VideoPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "framework/CameraUtils.h"
#include "ui/PanelWidgets.h"

namespace wg {

template <class T>
T* VideoScaleImage::Find(const std::string& path, const char* what) const {
    eng::GameObject* node = FindWidget(gameObject(), path);
    T* component = node != nullptr ? node->GetComponent<T>() : nullptr;
    // Logs only a node that lacks the component; for a missing node the result is null as well,
    // and Awake skips that side.
    if (node != nullptr && component == nullptr) eng::Log::Error("视频画面缺少{} {}", what, path);
    return component;
}

void VideoScaleImage::Awake() {
    renderTexture_ = CameraUtils::CreateScreenRenderTexture();
    if (auto* image = Find<eng::ui::RawImage>(rawImagePath, "RawImage")) {
        image->SetTexture(renderTexture_);
        image->SetColor(eng::Color::White());
    }
    if (auto* player = Find<eng::render::VideoPlayer>(videoPlayerPath, "VideoPlayer"))
        player->SetTargetTexture(renderTexture_);
}

void VideoScaleImage::OnDestroy() { CameraUtils::ReleaseRenderTexture(renderTexture_); }

}  // namespace wg
