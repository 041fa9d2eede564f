#pragma once
// The tweens the message panels build their sequences from. Each reaches its
// element through a handle, so a panel destroyed mid-sequence stops it safely;
// `target` ties the tween to the panel that owns the sequence.
#include "engine/anim/TweenBuilder.h"

namespace eng::ui {
class CanvasGroup;
class RectTransform;
}  // namespace eng::ui

namespace wg {

// The group's transparency to `to` over `seconds`.
eng::TweenBuilder FadeGroup(const eng::TweenTarget& target, eng::ui::CanvasGroup& group, float to, float seconds);
// The element's vertical anchored position to `to` over `seconds`.
eng::TweenBuilder MoveAnchoredY(const eng::TweenTarget& target, eng::ui::RectTransform& rect, float to, float seconds);

}  // namespace wg
