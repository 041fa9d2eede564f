/*
 * Connects the lobby to its surroundings: the loading entry goes on to the tab manager, and the
 * music waits for the configs through a callback.
 */
#include "ui/LobbyScene.h"

#include "audio/AudioManager.h"
#include "audio/LobbyAudioConfig.h"
#include "config/ConfigManager.h"
#include "ui/LoadProgress.h"
#include "ui/lobby/LobbyTabManager.h"

namespace wg {

void LobbyScene::InitLoad(LoadProgress& entry) {
    if (LobbyTabManager* tabs = LobbyTabManager::Instance()) {
        tabs->InitLoad(entry);
    } else {
        // With no tab manager to complete the entry, the loading screen would otherwise stay up.
        entry.Complete();
    }
}

void LobbyScene::Start() {
    ConfigManager* config = ConfigManager::Instance();
    if (config == nullptr) return;
    // The configs may finish loading after this lobby is destroyed; the handle lets the callback
    // notice.
    const eng::Handle<LobbyScene> self(this);
    config->AddAllConfigLoadedCb([self] {
        const LobbyAudioConfig* audio = ConfigManager::Instance()->Single<LobbyAudioConfig>();
        if (!self || audio == nullptr || !AudioManager::IsInstance()) return;
        AudioManager::Instance()->PlayMusic(audio->lobbyBgm.audioPath, /*fadeIn=*/true);
    });
}

void LobbyScene::OnDestroyIns() {
    // The audio manager may already be gone when the process ends.
    if (AudioManager::IsInstance()) AudioManager::Instance()->StopAllEffect();
}

}  // namespace wg
