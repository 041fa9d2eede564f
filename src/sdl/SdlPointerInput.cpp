/*
 * Turns raw SDL events into press, drag and release events in the game's reference coordinates.
 * Translate picks Mouse or Finger by event type; both bring the position to output pixels and then
 * through the box. mouseDown_ and fingers_ carry the open presses between calls, so a drag or
 * release without its press yields nothing.
 */
#include "sdl/SdlPointerInput.h"

namespace eng::sdl {
namespace {

// Tries 1, 2, 3 and so on: with ids 1 and 3 in use it returns 2.
int LowestFreeId(const std::map<SDL_FingerID, int>& fingers) {
    for (int id = 1;; ++id) {
        bool taken = false;
        for (const auto& [finger, used] : fingers) taken = taken || used == id;
        if (!taken) return id;
    }
}

}  // namespace

std::optional<PointerEvent> SdlPointerInput::Translate(const SDL_Event& event, const WindowFit& box,
                                                       Vec2 windowPoints) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return Mouse(event, box, windowPoints);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return Finger(event, box);
        default: return std::nullopt;
    }
}

std::optional<PointerEvent> SdlPointerInput::Mouse(const SDL_Event& event, const WindowFit& box, Vec2 windowPoints) {
    const bool motion = event.type == SDL_MOUSEMOTION;
    if ((motion ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID) return std::nullopt;
    if (!motion && event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
    const Vec2 points = motion ? Vec2{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}
                               : Vec2{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
    // With a window 800 points wide and 1600 output pixels across, a click at x 100 lands on pixel
    // 200.
    const Vec2 pixels{points.x * box.output.x / windowPoints.x, points.y * box.output.y / windowPoints.y};
    PointerEvent out{PointerPhase::Drag, 0, box.ToReference(pixels)};
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // A second press without a release between is dropped, so presses and releases alternate.
        if (mouseDown_) return std::nullopt;
        mouseDown_ = true;
        out.phase = PointerPhase::Down;
    } else if (event.type == SDL_MOUSEBUTTONUP) {
        if (!mouseDown_) return std::nullopt;
        mouseDown_ = false;
        out.phase = PointerPhase::Up;
    } else if (!mouseDown_) {
        return std::nullopt;
    }
    return out;
}

std::optional<PointerEvent> SdlPointerInput::Finger(const SDL_Event& event, const WindowFit& box) {
    const SDL_TouchFingerEvent& f = event.tfinger;
    // Finger positions are fractions of the window.
    PointerEvent out{PointerPhase::Drag, 0, box.ToReference(Vec2{f.x * box.output.x, f.y * box.output.y})};
    const auto it = fingers_.find(f.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        // A finger already down keeps its id and sends no second press.
        if (it != fingers_.end()) return std::nullopt;
        out.pointerId = LowestFreeId(fingers_);
        fingers_.emplace(f.fingerId, out.pointerId);
        out.phase = PointerPhase::Down;
        return out;
    }
    if (it == fingers_.end()) return std::nullopt;
    // The id is copied out before a release erases the entry, which frees it for the next finger.
    out.pointerId = it->second;
    if (event.type == SDL_FINGERUP) {
        out.phase = PointerPhase::Up;
        fingers_.erase(it);
    }
    return out;
}

}  // namespace eng::sdl
