/*
 * Turns raw pointer events into handler calls. Down raycasts, picks a press and a drag handler and
 * stores both under the pointer id; Move and Up then work from that record, not from what lies
 * under the pointer. Handlers may dispatch again, disable the dispatcher or destroy elements, so
 * they are kept as handles, and the pointer map is brought up to date before a handler is called.
 */
#include "engine/ui/UIInputDispatcher.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycast.h"

namespace eng::ui {
namespace {

// The nearest enabled component implementing I on `hit` or above it, within its canvas.
template <class I>
Component* NearestHandler(GameObject* hit) {
    for (GameObject* node = hit; node != nullptr; node = node->parent()) {
        for (const auto& c : node->components()) {
            if (c->isActiveAndEnabled() && !c->IsExpired() && dynamic_cast<I*>(c.get()) != nullptr) return c.get();
        }
        // Checked after the node's own components, so a handler on the canvas node still counts,
        // while one above it does not.
        if (node->GetComponent<Canvas>() != nullptr) break;
    }
    return nullptr;
}

// A Selectable answers for itself; other handlers, such as plain drag targets, depend on the
// canvas groups around them.
bool Accepts(const Component& handler) {
    if (const auto* s = dynamic_cast<const Selectable*>(&handler)) return s->IsInteractable();
    return GroupsAllowInteraction(handler.gameObject());
}

// The handler for `hit`, or nothing when the nearest one does not accept pointers now.
template <class I>
Component* AcceptingHandler(GameObject* hit) {
    // The search does not go on past a handler that refuses, so a disabled button inside a
    // clickable panel does not pass its press to the panel.
    Component* c = NearestHandler<I>(hit);
    return c != nullptr && Accepts(*c) ? c : nullptr;
}

// Null when the handle is dead or empty or the component does not implement I, so callers test the
// result before each call.
template <class I>
I* As(const Handle<Component>& h) {
    return dynamic_cast<I*>(h.Get());
}

}  // namespace

Component* UIInputDispatcher::PressHandlerFor(GameObject& node) {
    return AcceptingHandler<IPointerPressHandler>(&node);
}

void UIInputDispatcher::Post(const PointerEvent& event) { posted_.push_back(event); }

void UIInputDispatcher::DeliverPosted() {
    std::vector<PointerEvent> batch;
    // Events posted by handlers during delivery land in the emptied queue and wait for the next
    // call, which keeps this loop finite and its vector unchanged.
    batch.swap(posted_);
    for (const PointerEvent& e : batch) Dispatch(e);
}

UIInputDispatcher::Outcome UIInputDispatcher::Dispatch(const PointerEvent& event) {
    if (!enabled_) return {};
    switch (event.phase) {
        case PointerPhase::Down: return Down(event);
        case PointerPhase::Drag: Move(event); return {};
        case PointerPhase::Up: return Up(event);
    }
    return {};
}

void UIInputDispatcher::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) return;
    // Taken out first: the handlers may dispatch or switch the dispatcher again.
    std::map<int, Pointer> held;
    held.swap(pointers_);
    for (auto& [id, pointer] : held) {
        // The last known position with a zero delta stands in for the up event that will not be
        // used.
        Cancel(pointer, {id, pointer.lastPosition, {}, pointer.pressPosition});
    }
}

UIInputDispatcher::Outcome UIInputDispatcher::Down(const PointerEvent& event) {
    if (auto it = pointers_.find(event.pointerId); it != pointers_.end()) {
        // A down without an up (a lost platform event): the old press ends first.
        Pointer stale = std::move(it->second);
        pointers_.erase(it);
        Cancel(stale, {event.pointerId, stale.lastPosition, {}, stale.pressPosition});
    }
    // A miss is recorded as well, with empty handlers, so IsPointerDown holds for that pointer
    // until its up.
    GameObject* hit = RaycastTopmost(event.position);
    Pointer pointer;
    pointer.press = AcceptingHandler<IPointerPressHandler>(hit);
    pointer.drag = AcceptingHandler<IPointerDragHandler>(hit);
    pointer.pressPosition = event.position;
    pointer.lastPosition = event.position;
    // Copied out because OnPointerDown may change the map and with it the stored record.
    const Handle<Component> press = pointer.press;
    pointers_[event.pointerId] = std::move(pointer);
    if (auto* h = As<IPointerPressHandler>(press))
        h->OnPointerDown({event.pointerId, event.position, {}, event.position});
    return {hit, {}};
}

void UIInputDispatcher::Move(const PointerEvent& event) {
    const auto it = pointers_.find(event.pointerId);
    if (it == pointers_.end()) return;
    Pointer& p = it->second;
    const PointerEventData data{event.pointerId, event.position, event.position - p.lastPosition, p.pressPosition};
    // Updated even while the threshold holds the drag back, so the delta given to OnBeginDrag
    // covers the latest move only, not the way from the press.
    p.lastPosition = event.position;
    const Handle<Component> drag = p.drag;
    if (!p.dragging) {
        if (!drag.IsAlive()) return;
        // A handler that took the press itself, or whose press handler has died, starts dragging
        // on the first move, without a threshold.
        const bool ownsPress = drag == p.press || !p.press.IsAlive();
        // The distance is measured straight from the press point. With the threshold at 10, an
        // offset of (6, 7) is about 9.2 and waits; (6, 8) is exactly 10 and starts the drag.
        if (!ownsPress && Vec2::Distance(event.position, p.pressPosition) < dragThreshold_) return;
        p.dragging = true;
        Handle<Component> cancelled;
        // Emptying the stored press means that the later up cannot click the control the drag was
        // taken from.
        if (!ownsPress) cancelled = std::exchange(p.press, Handle<Component>());
        // No reference into the map past here: the handlers may dispatch.
        if (auto* h = As<IPointerPressHandler>(cancelled)) h->OnPointerUp(data);
        if (auto* h = As<IPointerDragHandler>(drag)) h->OnBeginDrag(data);
    }
    if (auto* h = As<IPointerDragHandler>(drag)) h->OnDrag(data);
}

UIInputDispatcher::Outcome UIInputDispatcher::Up(const PointerEvent& event) {
    const auto it = pointers_.find(event.pointerId);
    if (it == pointers_.end()) return {};
    const Pointer p = std::move(it->second);
    // Erased before the handlers run, so that one of them can start a new press with the same id.
    pointers_.erase(it);
    const PointerEventData data{event.pointerId, event.position, event.position - p.lastPosition, p.pressPosition};
    Outcome outcome;
    outcome.hit = RaycastTopmost(event.position);
    if (auto* h = As<IPointerPressHandler>(p.press)) {
        h->OnPointerUp(data);
        // Still over the same handler, and still live and interactable after its up step.
        const Component* over =
            outcome.hit.IsAlive() ? AcceptingHandler<IPointerPressHandler>(outcome.hit.Get()) : nullptr;
        // Comparing handlers instead of hit elements lets a press on a button's label and a
        // release on its background count as a click.
        if (over != nullptr && over == p.press.Get()) {
            outcome.clicked = p.press;
            As<IPointerPressHandler>(p.press)->OnPointerClick(data);
        }
    }
    // The drag ends after the up and a possible click, and also when the press handler is gone.
    if (p.dragging) {
        if (auto* h = As<IPointerDragHandler>(p.drag)) h->OnEndDrag(data);
    }
    return outcome;
}

// Same order as Up, but with no raycast and no click. The caller has already taken the pointer out
// of the map.
void UIInputDispatcher::Cancel(Pointer& pointer, const PointerEventData& data) {
    if (auto* h = As<IPointerPressHandler>(pointer.press)) h->OnPointerUp(data);
    if (pointer.dragging) {
        if (auto* h = As<IPointerDragHandler>(pointer.drag)) h->OnEndDrag(data);
    }
}

}  // namespace eng::ui
