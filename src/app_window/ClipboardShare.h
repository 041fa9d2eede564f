#pragma once
// The desktop stand-in for the phone's share sheet: the share text goes to
// the clipboard, ready to paste into a chat.
#include <string>

#include "platform/share/INativeShare.h"

namespace wg::app {

class ClipboardShare final : public INativeShare {
public:
    void ShareUrl(const std::string& text) override;
};

}  // namespace wg::app
