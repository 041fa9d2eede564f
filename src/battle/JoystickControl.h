#pragma once
// The floating joystick of the battle screen. The base appears where a finger
// goes down, the knob follows the finger up to `maxLength`, and every change
// is broadcast as a heading on JoystickEvent::OnChangeVelocityDirection: a
// unit vector or zero, never a speed. The newest touch always takes over.
// While no touch holds it, the keyboard's steering steers instead: its
// heading is broadcast when it changes, so releasing the keys sends one zero.
//
// Authored on the screen template: the base, knob and arrow are found by
// their paths below this node when it is created.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

namespace wg {

class JoystickControl : public eng::Component,
                        public eng::ui::IPointerPressHandler,
                        public eng::ui::IPointerDragHandler {
public:
    std::string inputBgPath;       // the base, hidden while not pressed
    std::string dragItemPath;      // the knob, a child of the base
    std::string dirTransformPath;  // the arrow, turned along the heading
    float maxLength = 100.0f;      // canvas units the knob may move from the base centre

    eng::Vec2 GetCurVelocityDirection() const { return velocityDir_; }
    bool inPress() const { return inPress_; }

    void OnPointerDown(const eng::ui::PointerEventData& data) override;
    void OnPointerUp(const eng::ui::PointerEventData& data) override;
    // The first move arrives as OnDrag too.
    void OnBeginDrag(const eng::ui::PointerEventData& /*data*/) override {}
    void OnDrag(const eng::ui::PointerEventData& data) override;
    void OnEndDrag(const eng::ui::PointerEventData& /*data*/) override {}

    ENG_REFLECT(JoystickControl, inputBgPath, dragItemPath, dirTransformPath, maxLength)

protected:
    void Awake() override;
    void Update() override;

private:
    void Raise() const;
    void TurnArrowAlongHeading();
    eng::ui::RectTransform* Find(const std::string& path) const;

    eng::Handle<eng::ui::RectTransform> inputBg_;
    eng::Handle<eng::ui::RectTransform> dragItem_;
    eng::Handle<eng::ui::RectTransform> dirTransform_;
    int curPointId_ = 0;
    bool inPress_ = false;
    eng::Vec2 startPos_;          // screen pixels where the owning touch went down
    eng::Vec2 velocityDir_;       // unit length or zero
    eng::Vec2 keySteering_;       // the keyboard heading last broadcast; zero since a touch took over
    float sqrtMaxLength_ = 0.0f;  // maxLength squared
    eng::Vec2 inputBgDefaultPos_;
};

}  // namespace wg
