#pragma once
// The base of every panel: the component at the root of a panel template.
// UIManager calls the hooks; panels override the ones they need.
#include <any>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace wg {

class UIBase : public eng::Component {
public:
    // The name the panel was opened under.
    std::string uiName;
    // Runs once, when the panel's close starts.
    std::function<void()> OnCloseCb;

    // `uiData` is whatever the opener passed, possibly empty.
    virtual void OnOpen(const std::any& uiData);
    // Play the first IUIOpenAnim / IUICloseAnim under the panel, or call back at once.
    virtual void PlayOpenAnim(std::function<void()> openCb);
    virtual void PlayCloseAnim(std::function<void()> closeCb);
    virtual void OnOpenAnimEnd() {}
    virtual void OnCloseAnimEnd() {}
    virtual void OnClose() {}

    void CloseUI();
    // From the moment the panel's close starts: it takes no more taps, so every
    // button of a closing panel answers at most once.
    bool IsClosing() const { return closing_; }

private:
    friend class UIManager;
    // The manager calls it as the close starts: the panel's subtree stops
    // taking input but still catches taps, so they reach nothing behind it.
    void BeginClosing();

    bool closing_ = false;
};

}  // namespace wg
