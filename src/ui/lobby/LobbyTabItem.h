#pragma once
// One page of the lobby strip: a full-width node that holds its tab's panel
// (opened under the page by name, so the page's content is its own template).
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "ui/LobbyTabEnum.h"

namespace wg {

class UIBase;

// The page node's name in the strip ("Room"), so paths to a page's widgets read
// "SafeArea/TabView/Tabs/Room/Room_Panel/...".
std::string_view LobbyTabName(LobbyTabEnum tab);

class LobbyTabItem : public eng::Component {
public:
    LobbyTabEnum tabEnum = LobbyTabEnum::Room;
    std::string uiPath;

    // Opens the page's panel under the page; once it is held, opens it again
    // without data. `loadCb` runs when the panel is there, `progressCb` gets
    // the load fraction; both may be empty.
    void OpenUI(std::function<void()> loadCb, std::function<void(float)> progressCb);
    UIBase* ui() const { return ui_.Get(); }

private:
    eng::Handle<UIBase> ui_;
};

}  // namespace wg
