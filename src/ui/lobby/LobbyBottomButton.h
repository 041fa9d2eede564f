#pragma once
// The lobby's bottom bar: five buttons below the page strip, laid out from the
// strip's progress so that bar and strip always move together. Each item node
// carries a Button; its children "Bg", "Icon" and "Label" (with a CanvasGroup)
// are resized, raised and faded by the layout.
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"
#include "meta/HeroPanelData.h"
#include "ui/LobbyTabEnum.h"

namespace eng::ui {
class CanvasGroup;
class RectTransform;
}  // namespace eng::ui

namespace wg {

// The hero detail panel, which a tap on the bottom bar closes before the slide.

class LobbyBottomButtonItem : public eng::Component {
public:
    LobbyTabEnum tabEnum = LobbyTabEnum::Room;  // authored

    // `unit` is the bar width / 6.
    void Init(float unit);
    void LayOut(float progress);
    float slot() const { return static_cast<float>(tabEnum) - 2.0f; }

    ENG_REFLECT(LobbyBottomButtonItem, tabEnum)

protected:
    void Awake() override;

private:
    void OnBtnClick();

    eng::Handle<eng::ui::RectTransform> self_;
    eng::Handle<eng::ui::RectTransform> bg_;
    eng::Handle<eng::ui::RectTransform> icon_;
    eng::Handle<eng::ui::CanvasGroup> label_;
    float unit_ = 0.0f;
    float iconRestY_ = 0.0f;
};

class LobbyBottomButton : public eng::Component {
public:
    // Reads the bar's laid-out width and sizes every item and the highlight "Select".
    void Init();
    void InitProgressNum(float progress);
    float perWidth() const { return perWidth_; }

protected:
    void Awake() override;

private:
    std::vector<eng::Handle<LobbyBottomButtonItem>> buttonItems_;
    eng::Handle<eng::ui::RectTransform> selectImg_;
    float totalWidth_ = 0.0f;
    float perWidth_ = 0.0f;
};

}  // namespace wg
