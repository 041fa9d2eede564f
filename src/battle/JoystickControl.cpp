/*
 * Turns touches and keyboard steering into one heading, velocityDir_, and broadcasts it through
 * Raise. Awake resolves the authored nodes into handles, and each later use tests its handle, so a
 * missing base, knob or arrow costs only its picture while the heading still goes out. inPress_
 * decides the source: while a touch holds the stick Update leaves the heading alone, and once it
 * lifts the keys are compared again with the last broadcast.
 */
#include "battle/JoystickControl.h"

#include "engine/core/Log.h"
#include "engine/input/InputQueue.h"
#include "engine/math/PortableMath.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/JoystickEvent.h"

namespace wg {
namespace {

constexpr float kDegreesPerRadian = 57.29577951308232f;

// Signed angle in degrees from up (0, 1) to `dir`, counter-clockwise positive.
float AngleFromUp(eng::Vec2 dir) { return eng::math::Atan2(-dir.x, dir.y) * kDegreesPerRadian; }

}  // namespace

// An empty path, a missing node and a node without a RectTransform all end the same way: logged,
// and null returned.
eng::ui::RectTransform* JoystickControl::Find(const std::string& path) const {
    eng::GameObject* node = path.empty() ? nullptr : gameObject().Find(path);
    eng::ui::RectTransform* element = node != nullptr ? node->GetComponent<eng::ui::RectTransform>() : nullptr;
    if (element == nullptr) eng::Log::Error("摇杆节点不存在 {} {}", path, gameObject().name());
    return element;
}

void JoystickControl::Awake() {
    if (auto* bg = Find(inputBgPath)) {
        inputBg_ = eng::Handle<eng::ui::RectTransform>(*bg);
        // Kept because each touch moves the base; OnPointerUp puts it back here.
        inputBgDefaultPos_ = bg->anchoredPosition();
        bg->gameObject().SetActive(false);
    }
    if (auto* knob = Find(dragItemPath)) dragItem_ = eng::Handle<eng::ui::RectTransform>(*knob);
    if (auto* arrow = Find(dirTransformPath)) dirTransform_ = eng::Handle<eng::ui::RectTransform>(*arrow);
    // Squared once so that OnDrag can compare lengths without a square root.
    sqrtMaxLength_ = maxLength * maxLength;
}

void JoystickControl::Raise() const { JoystickEvent::OnChangeVelocityDirection().Invoke(velocityDir_); }

void JoystickControl::TurnArrowAlongHeading() {
    // The arrow's rest pose points up, so a heading to the right (1, 0) gives -90 degrees and one
    // to the left gives 90.
    if (auto* arrow = dirTransform_.Get()) arrow->transform().SetLocalRotation(AngleFromUp(velocityDir_));
}

void JoystickControl::Update() {
    if (inPress_) return;
    const eng::Vec2 keys = eng::Runtime::Get().input().steering();
    if (keys == keySteering_) return;
    keySteering_ = keys;
    velocityDir_ = keys;
    // Released keys leave the arrow where it pointed, as a lifted finger does.
    if (keys != eng::Vec2{}) TurnArrowAlongHeading();
    Raise();
}

void JoystickControl::OnPointerDown(const eng::ui::PointerEventData& data) {
    inPress_ = true;
    // Taking over the id makes drags and lifts of an earlier finger fail the check in OnDrag and
    // OnPointerUp.
    curPointId_ = data.pointerId;
    // Keys still held when this touch lifts steer again from then on, even
    // when the touch came and went within one frame.
    keySteering_ = {};
    startPos_ = data.position;
    velocityDir_ = {};
    // Stops a heading the keys or an earlier finger had set, before the first drag arrives.
    Raise();
    if (auto* bg = inputBg_.Get()) {
        bg->gameObject().SetActive(true);
        bg->SetAnchoredPosition(bg->AnchoredPositionAt(startPos_));
    }
    if (auto* knob = dragItem_.Get()) knob->SetAnchoredPosition({});
}

void JoystickControl::OnDrag(const eng::ui::PointerEventData& data) {
    if (!inPress_ || data.pointerId != curPointId_) return;
    // The finger moves in screen pixels; the knob lives in canvas units.
    const eng::ui::Canvas* canvas = inputBg_ ? inputBg_.Get()->canvas() : nullptr;
    const eng::Vec2 screenOffset = data.position - startPos_;
    const eng::Vec2 offset = canvas != nullptr ? canvas->ScreenToCanvas(screenOffset) : screenOffset;
    velocityDir_ = offset.Normalized();
    if (auto* knob = dragItem_.Get()) {
        // Only the knob is clamped. With maxLength 100, an offset of (300, 400) has heading (0.6,
        // 0.8) and puts the knob at (60, 80); (30, 40) is used as it is.
        knob->SetAnchoredPosition(offset.SqrLength() > sqrtMaxLength_ ? velocityDir_ * maxLength : offset);
    }
    TurnArrowAlongHeading();
    Raise();
}

void JoystickControl::OnPointerUp(const eng::ui::PointerEventData& data) {
    if (!inPress_ || data.pointerId != curPointId_) return;
    inPress_ = false;
    velocityDir_ = {};
    // The zero must be sent here: with no key held, Update finds the keys equal to the cleared
    // keySteering_ and sends nothing.
    Raise();
    if (auto* bg = inputBg_.Get()) {
        bg->SetAnchoredPosition(inputBgDefaultPos_);
        bg->gameObject().SetActive(false);
    }
    if (auto* knob = dragItem_.Get()) knob->SetAnchoredPosition({});
}

}  // namespace wg
