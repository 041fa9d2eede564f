#pragma once
// "Black_Panel": the plain black cover the boss door shows while the boss's
// arena is built behind it.
#include <functional>

#include "ui/UIBase.h"

namespace wg {

class UIBlack : public UIBase {
public:
    std::function<void()> onAnimEndCb;  // not used
};

}  // namespace wg
