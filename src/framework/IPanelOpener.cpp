#include "framework/IPanelOpener.h"

#include <string>

namespace wg {
namespace Panels {

void OpenUI(std::string_view uiPath, std::any uiData) {
    if (IPanelOpener* opener = IPanelOpener::Current())
        opener->OpenUI(uiPath, std::move(uiData));
}

void CloseUI(std::string_view uiPath) {
    if (IPanelOpener* opener = IPanelOpener::Current())
        opener->CloseUI(uiPath);
}

void OpenMsgBox(std::string_view msg) {
    OpenUI(kMessageBoxPanel, std::string(msg));
}

}  // namespace Panels
}  // namespace wg
