/*
 * Ties the Button on this node to one of AudioManager's two switches. Awake looks up the label and
 * binds the click, Start writes the first text, and a click flips the switch and then rewrites the
 * label. No on/off state is kept here: IsOn asks AudioManager at each refresh, so a switch changed
 * elsewhere shows once RefreshText runs again.
 */
#include "audio/AudioSettingBtn.h"

#include "audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace wg {

void AudioSettingBtn::Awake() {
    eng::GameObject* label = gameObject().Find(textPath);
    auto* text = label != nullptr ? label->GetComponent<eng::ui::Text>() : nullptr;
    if (text == nullptr) eng::Log::Error("声音开关按钮缺少文本 {} {}", textPath, gameObject().name());
    // RefreshText tests this handle before writing, so a missing label costs the text while clicks
    // still flip the switch.
    text_ = eng::Handle<eng::ui::Text>(text);
    // Bound in Awake, which also runs for a button on a hidden page.
    if (auto* button = gameObject().GetComponent<eng::ui::Button>())
        button->onClick().AddListener(
            *this, [this] { OnBtnClick(); }, eng::OwnerBound::Span::UntilDestroyed);
    else
        eng::Log::Error("声音开关按钮缺少Button {}", gameObject().name());
}

void AudioSettingBtn::Start() { RefreshText(); }

bool AudioSettingBtn::IsOn() const {
    const AudioManager& audio = *AudioManager::Instance();
    return setType == AudioSettingType::Effect ? audio.IsCanPlayEffect() : audio.IsCanPlayMusic();
}

void AudioSettingBtn::RefreshText() {
    if (eng::ui::Text* text = text_.Get()) text->SetText(std::string(IsOn() ? kOnText : kOffText));
}

void AudioSettingBtn::OnBtnClick() {
    AudioManager& audio = *AudioManager::Instance();
    if (setType == AudioSettingType::Effect)
        audio.SetCanPlayEffect(!audio.IsCanPlayEffect());
    else
        audio.SetCanPlayMusic(!audio.IsCanPlayMusic());
    RefreshText();
}

}  // namespace wg
