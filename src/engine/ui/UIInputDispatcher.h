#pragma once
// Routes pointer input to the screens. A down goes to the element the pointer
// hits (see UiRaycast.h) and from there to the nearest press handler and drag
// handler up the tree; that pointer's drags and its up follow them, wherever
// the pointer goes. A handler that is a control not currently interactable (or
// under a group that turns interaction off) swallows the pointer. A click is a
// down and an up over the same press handler. Pointers are tracked one by one.
//
// While disabled (the panel manager's OpenBlock until CloseBlock) every event
// is ignored, and pointers held at that moment are released without a click.
//
// One dispatcher serves all canvases: the runtime's (`Runtime::ui().input()`).
// The platform backend posts events from its input hook; the runtime delivers
// them right after the input hooks of the same frame. Tests and automation
// dispatch at once.
#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/PointerEvent.h"

namespace eng {
class Component;
class GameObject;
}  // namespace eng

namespace eng::ui {

class UIInputDispatcher {
public:
    struct Outcome {
        Handle<GameObject> hit;     // on a down or an up: the element under the pointer
        Handle<Component> clicked;  // on an up: the handler that got the click
    };

    UIInputDispatcher() = default;
    UIInputDispatcher(const UIInputDispatcher&) = delete;
    UIInputDispatcher& operator=(const UIInputDispatcher&) = delete;

    // For delivery at the end of this frame's input stage, in order.
    void Post(const PointerEvent& event);
    // Delivers the posted events (the runtime's input stage).
    void DeliverPosted();
    Outcome Dispatch(const PointerEvent& event);

    void SetEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    // Screen pixels a pointer must travel before a scroll view around the
    // pressed control takes it over.
    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }
    bool IsPointerDown(int pointerId) const { return pointers_.contains(pointerId); }

    // The press handler a pointer on `node` would reach now, or nullptr when
    // there is none or it does not accept pointers.
    static Component* PressHandlerFor(GameObject& node);

private:
    struct Pointer {
        Handle<Component> press;
        Handle<Component> drag;
        Vec2 pressPosition;
        Vec2 lastPosition;
        bool dragging = false;
    };

    Outcome Down(const PointerEvent& event);
    void Move(const PointerEvent& event);
    Outcome Up(const PointerEvent& event);
    // Releases a held pointer without a click.
    static void Cancel(Pointer& pointer, const PointerEventData& data);

    std::map<int, Pointer> pointers_;
    std::vector<PointerEvent> posted_;
    float dragThreshold_ = 10.0f;
    bool enabled_ = true;
};

}  // namespace eng::ui
