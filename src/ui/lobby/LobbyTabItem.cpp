/*
 * Opens a tab's panel beneath its page node and remembers it once loaded, so that a later OpenUI
 * takes the shorter path. It also supplies the page names used in widget paths.
 */
#include "ui/lobby/LobbyTabItem.h"

#include "engine/scene/GameObject.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

namespace wg {

std::string_view LobbyTabName(LobbyTabEnum tab) {
    switch (tab) {
        case LobbyTabEnum::Prop: return "Prop";
        case LobbyTabEnum::Card: return "Card";
        case LobbyTabEnum::Room: return "Room";
        case LobbyTabEnum::Task: return "Task";
        case LobbyTabEnum::Role: return "Role";
    }
    return "Unknown";
}

void LobbyTabItem::OpenUI(std::function<void()> loadCb, std::function<void(float)> progressCb) {
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr) return;
    if (ui_) {
        manager->OpenUI(uiPath, {}, &gameObject(), std::nullopt, std::move(progressCb));
        if (loadCb) loadCb();
        return;
    }
    // The load may finish after the page is destroyed, so the callback goes through a handle; in
    // that case loadCb is not run either.
    const eng::Handle<LobbyTabItem> self(this);
    UIOpenCloseCb openCloseCb;
    openCloseCb.OnOpen = [self, loadCb = std::move(loadCb)] {
        LobbyTabItem* page = self.Get();
        if (page == nullptr) return;
        page->ui_ = eng::Handle<UIBase>(UIManager::Instance()->GetUI(page->uiPath));
        if (loadCb) loadCb();
    };
    manager->OpenUI(uiPath, {}, &gameObject(), std::move(openCloseCb), std::move(progressCb));
}

}  // namespace wg
