/*
 * Forwards panel requests to whichever opener is installed at the moment of the call.
 */
#include "framework/IPanelOpener.h"

#include <string>

#include "engine/core/Log.h"

namespace wg {
namespace Panels {

void OpenUI(std::string_view uiPath, std::any uiData) {
    if (IPanelOpener* opener = IPanelOpener::Current()) opener->OpenUI(uiPath, std::move(uiData));
}

void OpenUIOrSkip(std::string_view uiPath, std::any uiData, std::function<void()> skipped) {
    if (IPanelOpener* opener = IPanelOpener::Current()) {
        opener->OpenUIOrSkip(uiPath, std::move(uiData), std::move(skipped));
        return;
    }
    // With no opener nobody else would run the callback, so it runs here, before this function
    // returns; a flow waiting on the panel then continues.
    eng::Log::Error("{}: {}", kPanelSkippedMessage, uiPath);
    if (skipped) skipped();
}

void CloseUI(std::string_view uiPath) {
    if (IPanelOpener* opener = IPanelOpener::Current()) opener->CloseUI(uiPath);
}

void OpenMsgBox(std::string_view msg) { OpenUI(kMessageBoxPanel, std::string(msg)); }

}  // namespace Panels
}  // namespace wg
