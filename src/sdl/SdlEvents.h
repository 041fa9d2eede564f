#pragma once
// The window's events into the engine. Pump() runs in the runtime's input
// stage: pointer events and the keyboard steering go to Runtime::input(),
// texture resets rebuild the renderer's textures, a quit is remembered.
//
// The background notice cannot wait for the next frame: on Android the OS may
// give no time after SDL_APP_WILLENTERBACKGROUND. An SDL event filter (called
// as the event is sent) delivers it at once through
// Runtime::NotifyApplicationPause(true), so the game saves before anything
// else happens. Minimising the desktop window counts as going to the
// background; returning to the foreground or restoring is queued for the
// notices stage of the next frame.
#include <SDL.h>

#include "engine/runtime/Runtime.h"
#include "sdl/SdlPointerInput.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SdlWindow.h"

namespace eng::sdl {

class SdlEvents {
public:
    // `renderer` may be null (no textures to rebuild). Installs the event filter.
    SdlEvents(Runtime& runtime, SdlWindow& window, SdlRenderer* renderer);
    ~SdlEvents();
    SdlEvents(const SdlEvents&) = delete;
    SdlEvents& operator=(const SdlEvents&) = delete;

    void Pump();
    bool quitRequested() const { return quit_; }

private:
    static int Filter(void* self, SDL_Event* event);
    void Handle(const SDL_Event& event);

    Runtime& runtime_;
    SdlWindow& window_;
    SdlRenderer* renderer_;  // not owned
    SdlPointerInput pointers_;
    bool quit_ = false;
    bool minimised_ = false;
};

}  // namespace eng::sdl
