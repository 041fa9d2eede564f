/*
 * Splits events into two paths. Filter sees each one as SDL sends it and deals with pauses on the
 * spot, returning 0 to keep the app events out of the queue and 1 to let the rest through. Pump
 * later drains that queue, and Handle turns what it finds into a quit, a texture rebuild or a
 * pointer event.
 */
#include "sdl/SdlEvents.h"

#include "engine/input/InputQueue.h"

namespace eng::sdl {

SdlEvents::SdlEvents(Runtime& runtime, SdlWindow& window, SdlRenderer* renderer)
    : runtime_(runtime), window_(window), renderer_(renderer) {
    SDL_SetEventFilter(&SdlEvents::Filter, this);
}

// SDL holds a raw pointer to this object, so the filter must go before the object does.
SdlEvents::~SdlEvents() { SDL_SetEventFilter(nullptr, nullptr); }

int SdlEvents::Filter(void* self, SDL_Event* event) {
    auto& events = *static_cast<SdlEvents*>(self);
    switch (event->type) {
        case SDL_APP_WILLENTERBACKGROUND: events.runtime_.NotifyApplicationPause(true); return 0;
        case SDL_APP_DIDENTERFOREGROUND: events.runtime_.QueueApplicationPause(false); return 0;
        case SDL_WINDOWEVENT:
            // minimised_ pairs the notices: a repeated minimise, or a restore without a minimise
            // before it, sends nothing.
            if (event->window.event == SDL_WINDOWEVENT_MINIMIZED && !events.minimised_) {
                events.minimised_ = true;
                events.runtime_.NotifyApplicationPause(true);
            } else if (event->window.event == SDL_WINDOWEVENT_RESTORED && events.minimised_) {
                events.minimised_ = false;
                events.runtime_.QueueApplicationPause(false);
            }
            return 1;
        default: return 1;
    }
}

void SdlEvents::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    // Read after the queue is drained, since polling is what updates this table. Steering is set
    // on each call, so a released key stops counting.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    runtime_.input().SetSteering(SteeringFromKeys(
        keys[SDL_SCANCODE_W] || keys[SDL_SCANCODE_UP], keys[SDL_SCANCODE_S] || keys[SDL_SCANCODE_DOWN],
        keys[SDL_SCANCODE_A] || keys[SDL_SCANCODE_LEFT], keys[SDL_SCANCODE_D] || keys[SDL_SCANCODE_RIGHT]));
}

void SdlEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: quit_ = true; return;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            if (renderer_ != nullptr) renderer_->RebuildTextures();
            return;
        default: break;
    }
    const WindowFit box = WindowFit::Fit(window_.OutputPixels());
    if (const auto pointer = pointers_.Translate(event, box, window_.WindowPoints())) {
        runtime_.input().PostPointer(*pointer);
    }
}

}  // namespace eng::sdl
