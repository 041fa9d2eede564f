/*
 * Plays a monster's portrait animation on its own node and mirrors it onto the UI Image. Init
 * resolves the monster's config to a clips address and starts the state; LateUpdate then copies
 * each new frame across and applies the tint. Taps reach the callback given to Init.
 */
#include "ui/battle/LevelBossIcon.h"

#include "battle/MonsterConfig.h"
#include "config/ConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace wg {
namespace {
// CurrentSprite returns a reference, so the case without an animator needs a string that outlives
// the call.
const std::string kNoSprite;
}

void LevelBossIcon::Awake() {
    anim_ = gameObject().GetComponent<eng::Animator>();
    // A template may leave the Animator out; without one InitAnimatorController would return
    // early.
    if (!anim_) anim_ = &gameObject().AddComponent<eng::Animator>();
    image_ = gameObject().GetComponent<eng::ui::Image>();
    if (auto* button = gameObject().GetComponent<eng::ui::Button>()) {
        button->onClick().AddListener(
            *this, [this] { OnBtnClick(); }, eng::OwnerBound::Span::UntilDestroyed);
    }
}

void LevelBossIcon::Init(const std::string& id, std::function<void()> clickCb) {
    monsterId_ = id;
    btnClickCb_ = std::move(clickCb);
    const ConfigManager* configs = ConfigManager::Instance();
    const MonsterConfig* config = configs != nullptr ? configs->Table<MonsterConfig>().Get(id) : nullptr;
    // The id and callback are already stored here, so after an unknown id a tap still runs the new
    // callback while the animation stays as it was.
    if (config == nullptr) {
        eng::Log::Error("{}{}", kMissingMonsterConfigMessage, id);
        return;
    }
    InitAnimatorController(config->enemyIconAnim.address());
}

void LevelBossIcon::InitAnimatorController(const std::string& clipsAddress) {
    eng::Animator* anim = anim_.Get();
    if (anim == nullptr || clipsAddress.empty()) return;
    anim->LoadClips(clipsAddress);
    anim->Play(kBossIconState);
}

const std::string& LevelBossIcon::CurrentSprite() const {
    const eng::Animator* anim = anim_.Get();
    return anim != nullptr ? anim->CurrentSprite() : kNoSprite;
}

void LevelBossIcon::LateUpdate() {
    // The animator drives world sprites; a screen element copies its frame.
    eng::ui::Image* image = image_.Get();
    const std::string& sprite = CurrentSprite();
    // Returning on an unchanged frame avoids setting the same sprite again, and an empty name
    // keeps the authored look until a picture arrives.
    if (image == nullptr || sprite.empty() || image->sprite() == sprite) return;
    image->SetSprite(sprite);
    image->SetColor(tint_);
}

void LevelBossIcon::SetTint(eng::Color tint) {
    tint_ = tint;
    eng::ui::Image* image = image_.Get();
    // Before the first picture the tint is only remembered, since colouring an Image without a
    // sprite would show a plain block; LateUpdate applies it later.
    if (image != nullptr && !image->sprite().empty()) image->SetColor(tint);
}

void LevelBossIcon::OnBtnClick() {
    if (!monsterId_.empty() && btnClickCb_) btnClickCb_();
}

}  // namespace wg
