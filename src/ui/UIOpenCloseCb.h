#pragma once
// What a caller of UIManager::OpenUI hears: `OnOpen` when the panel is there
// (before its open animation ends), `OnClose` when its close starts.
#include <functional>

namespace wg {

struct UIOpenCloseCb {
    std::function<void()> OnOpen;
    std::function<void()> OnClose;
};

}  // namespace wg
