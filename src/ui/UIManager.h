#pragma once
// Opens and closes panels by name. A panel is a template under "UI/<name>"
// whose root carries a UIBase; at most one instance per name is registered.
// A name is absent, loading (registered, no panel yet), open, or closing
// (unregistered while its close animation plays, so it can open again at
// once). Installs itself as the game's panel opener.
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "framework/IPanelOpener.h"
#include "framework/MonoSingleton.h"
#include "ui/UIOpenCloseCb.h"

namespace eng {
class GameObject;
class Template;
}  // namespace eng

namespace wg {

class UIBase;

inline constexpr std::string_view kMessagePanel = "Message_Panel";

class UIManager : public MonoSingleton<UIManager>, public IPanelOpener {
public:
    static constexpr std::string_view kTypeName = "UIManager";
    static constexpr std::string_view kTemplateFolder = "UI/";
    static constexpr int kSortingOrder = 100;  // panels over every scene screen

    using ProgressCb = std::function<void(float fraction)>;

    // Creates the persistent "UIManager" node (a screen canvas with its pop-up
    // layer), unless the manager exists.
    static UIManager& CreateIns();

    void OpenUI(std::string_view uiPath, std::any uiData) override;
    // A name that failed before is logged only the first time.
    void OpenUIOrSkip(std::string_view uiPath, std::any uiData, std::function<void()> skipped) override;
    // `parent` null: under the manager. A name still loading ignores the call;
    // an open one re-runs its open hooks in place, without animation.
    void OpenUI(std::string_view uiPath, std::any uiData, eng::GameObject* parent,
                std::optional<UIOpenCloseCb> openCloseCb, ProgressCb progressCb);
    // For a step of a chain of panels: `then` runs once, when the panel's close
    // starts, or at once when it cannot open or the name is still loading.
    void OpenUIThen(std::string_view uiPath, std::any uiData, std::function<void()> then);
    void OpenUIInPopup(std::string_view uiPath, std::any uiData);
    // A further, unregistered instance each call: not found by name, not
    // closed by CloseUI; it must destroy itself.
    void OpenUIMore(std::string_view uiPath, std::any uiData, eng::GameObject* parent,
                    std::optional<UIOpenCloseCb> openCloseCb, ProgressCb progressCb);

    // The open panel, or null (also while it loads).
    UIBase* GetUI(std::string_view uiPath) const;
    // Registered: loading or open.
    bool HasUI(std::string_view uiPath) const;
    // The open panel drawn over the manager's others, so the one a tap reaches
    // first: panels stack in the order their templates arrived (later siblings
    // draw over earlier ones; no panel has a sorting order of its own). A
    // hidden or unregistered instance does not count, nor a closing one: it
    // answers no tap, and covers the one below only until its animation ends.
    // Null when none.
    UIBase* TopmostUI() const;

    void CloseUI(UIBase* ui);
    void CloseUI(std::string_view uiPath) override;
    // Closes every registered panel without animations or close callbacks.
    void CloseAll();

    void OpenMsgBox(std::string_view msg);
    void OpenMsgPanel(std::any data);

    // Turns the screens' input off until CloseBlock.
    void OpenBlock();
    void CloseBlock();

    eng::GameObject& popupLayer() const;

protected:
    void OnAwake() override;
    void OnDestroyIns() override;

private:
    struct Entry {
        bool loaded = false;
        eng::Handle<UIBase> ui;
    };
    struct OpenRequest {
        std::string uiPath;
        std::any uiData;
        eng::Handle<eng::GameObject> parent;
        bool hasParent = false;
        std::optional<UIOpenCloseCb> openCloseCb;
        ProgressCb progressCb;
        bool registered = true;
        std::function<void()> skipped;  // for a flow's panel: runs when it cannot open
    };

    void Load(OpenRequest request);
    void OnLoaded(OpenRequest& request, const eng::Template* tmpl);
    // Registered entry, or null. An entry whose panel was destroyed from
    // outside (with a scene it was parented to) is dropped on the way.
    Entry* FindEntry(std::string_view uiPath);
    void BeginClose(UIBase& ui);
    // Runs its OnOpen now and makes its OnClose the panel's close callback.
    static void ApplyOpenCloseCb(UIBase& ui, const UIOpenCloseCb& openCloseCb);

    std::map<std::string, Entry, std::less<>> uiDict_;
    std::set<std::string, std::less<>> skippedNames_;  // flow panels that failed, logged once
    eng::Handle<eng::GameObject> popupLayer_;
    IPanelOpener* previousOpener_ = nullptr;
    bool inputBlocked_ = false;
};

}  // namespace wg
