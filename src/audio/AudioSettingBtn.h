#pragma once
// A settings button for one sound switch of AudioManager: a click turns it
// over, and the label at `textPath` (below this node) reads "开" while the
// switch is on and "关" while it is off. Authored next to a Button.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace wg {

enum class AudioSettingType : std::int32_t {
    Bgm = 0,
    Effect = 1,
};

class AudioSettingBtn : public eng::Component {
public:
    static constexpr std::string_view kOnText = "开";
    static constexpr std::string_view kOffText = "关";

    AudioSettingType setType = AudioSettingType::Bgm;  // authored
    std::string textPath;                              // authored

    void RefreshText();
    void OnBtnClick();

    ENG_REFLECT(AudioSettingBtn, setType, textPath)

protected:
    void Awake() override;
    void Start() override;

private:
    bool IsOn() const;

    eng::Handle<eng::ui::Text> text_;
};

}  // namespace wg
