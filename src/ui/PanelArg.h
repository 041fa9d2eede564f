#pragma once
// A panel's argument, read as the type its header names. An argument of
// another type (or none, for a panel that needs one) is the opener's mistake:
// it is logged with the panel's name, asserted, and read as the type's
// default, so the panel still opens in a valid state.
#include <any>
#include <cassert>
#include <string_view>

#include "engine/core/Log.h"

namespace wg {

enum class PanelArgNeed { Optional, Required };

inline constexpr std::string_view kPanelArgWrongMessage = "面板参数类型不符";

template <class T>
T PanelArg(const std::any& uiData, std::string_view panel, PanelArgNeed need = PanelArgNeed::Optional) {
    if (const T* arg = std::any_cast<T>(&uiData)) return *arg;
    if (uiData.has_value() || need == PanelArgNeed::Required) {
        eng::Log::Error("{}: {}", kPanelArgWrongMessage, panel);
        assert(false && "open the panel with the argument type its header names");
    }
    return T{};
}

}  // namespace wg
