#pragma once
// Opening panels by name, as the panel manager does. Game code reaches the one
// installed opener through the free functions below; with none installed
// (headless runs have no screens) requests are dropped.
#include <any>
#include <string_view>

#include "framework/Installable.h"

namespace wg {

inline constexpr std::string_view kMessageBoxPanel = "MessageBox_Panel";

class IPanelOpener : public Installable<IPanelOpener> {
public:
    virtual ~IPanelOpener() = default;
    // `uiData` is the panel's argument, or empty.
    virtual void OpenUI(std::string_view uiPath, std::any uiData) = 0;
    // Closes the open panel of that name; nothing when none is open.
    virtual void CloseUI(std::string_view uiPath) = 0;

};

namespace Panels {

void OpenUI(std::string_view uiPath, std::any uiData = {});
void CloseUI(std::string_view uiPath);
// The short self-closing message: "MessageBox_Panel" with the text as a std::string.
void OpenMsgBox(std::string_view msg);

}  // namespace Panels
}  // namespace wg
