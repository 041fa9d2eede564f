#pragma once
// Pointer input as the platform reports it: each finger by its own id, the
// mouse as pointer 0. Positions are screen pixels with the origin at the
// bottom-left corner, y up (the backend flips the window's y).
#include "engine/core/Math.h"

namespace eng::ui {

enum class PointerPhase { Down, Drag, Up };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int pointerId = 0;
    Vec2 position;
};

// What a handler is told about one pointer.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // now, screen pixels
    Vec2 delta;          // since the previous event of this pointer
    Vec2 pressPosition;  // where it went down
};

// Components that take presses: the hit element or its nearest ancestor with
// one gets Down; Up follows when the pointer lifts (or the press is cancelled
// by a drag taken over by a scroll view, or by disabled input); Click follows Up
// when the pointer lifts over the same handler.
class IPointerPressHandler {
public:
    virtual void OnPointerDown(const PointerEventData& data) = 0;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
    virtual void OnPointerClick(const PointerEventData& /*data*/) {}

protected:
    ~IPointerPressHandler() = default;
};

// Components that follow a moving pointer. A handler that also took the press
// gets the drag from the first move (a slider, the joystick area); one further
// up the tree (a scroll view around a button) takes the pointer once it has
// moved past the drag threshold, and the press below it is cancelled.
class IPointerDragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData& data) = 0;

protected:
    ~IPointerDragHandler() = default;
};

}  // namespace eng::ui
