#pragma once
// SDL's mouse and finger events as pointer events: the mouse is pointer 0 and
// drags only while its left button is held; each finger gets the lowest free
// id from 1 while it touches. Mouse events that SDL makes up from touches
// (SDL_TOUCH_MOUSEID) are dropped, so a tap arrives once.
#include <SDL.h>

#include <map>
#include <optional>

#include "engine/input/PointerEvent.h"
#include "sdl/WindowFit.h"

namespace eng::sdl {

class SdlPointerInput {
public:
    // `windowPoints` is the window's size in SDL's window coordinates (mouse
    // events), which high-DPI screens scale to more output pixels.
    std::optional<PointerEvent> Translate(const SDL_Event& event, const WindowFit& box, Vec2 windowPoints);

private:
    std::optional<PointerEvent> Mouse(const SDL_Event& event, const WindowFit& box, Vec2 windowPoints);
    std::optional<PointerEvent> Finger(const SDL_Event& event, const WindowFit& box);

    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace eng::sdl
