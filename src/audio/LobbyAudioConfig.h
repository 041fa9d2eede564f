/*
 * Groups the lobby's music and interface sound settings into one reflected struct without
 * behaviour.
 */
#pragma once
#include "audio/AudioClipConfig.h"
#include "engine/json/Reflect.h"

namespace wg {

struct LobbyAudioConfig {
    AudioClipConfig lobbyBgm;
    AudioClipConfig btnClick;
    AudioClipConfig panelOpen;
    ENG_REFLECT(LobbyAudioConfig, lobbyBgm, btnClick, panelOpen)
};

}  // namespace wg
