#pragma once
// Opening panels by name, as the panel manager does. Game code reaches the one
// installed opener through the free functions below; with none installed
// (headless runs have no screens) requests are dropped.
#include <any>
#include <functional>
#include <string_view>

#include "framework/Installable.h"

namespace wg {

inline constexpr std::string_view kMessageBoxPanel = "MessageBox_Panel";
// Logged, with the name, when a flow goes on without a panel that cannot open.
inline constexpr std::string_view kPanelSkippedMessage = "面板无法打开，流程继续";

class IPanelOpener : public Installable<IPanelOpener> {
public:
    virtual ~IPanelOpener() = default;
    // `uiData` is the panel's argument, or empty.
    virtual void OpenUI(std::string_view uiPath, std::any uiData) = 0;
    // For a panel a flow waits on: `skipped` runs, once, in place of the
    // panel's close when it cannot open (no template, no panel class on it).
    virtual void OpenUIOrSkip(std::string_view uiPath, std::any uiData, std::function<void()> skipped) = 0;
    // Closes the open panel of that name; nothing when none is open.
    virtual void CloseUI(std::string_view uiPath) = 0;
};

namespace Panels {

void OpenUI(std::string_view uiPath, std::any uiData = {});
// A flow never waits on a panel that cannot open: without an opener, or when
// the panel fails to open, it is logged and `skipped` runs as if the panel
// had closed without a choice.
void OpenUIOrSkip(std::string_view uiPath, std::any uiData, std::function<void()> skipped);
void CloseUI(std::string_view uiPath);
// The short self-closing message: "MessageBox_Panel" with the text as a std::string.
void OpenMsgBox(std::string_view msg);

}  // namespace Panels
}  // namespace wg
