#pragma once
// Opening and closing screens by panel name, for the battle run's own panels
// (chest, game over, the boss door's black cover). The panel manager provides it.
#include <string_view>

namespace wg {

inline constexpr std::string_view kChestPanel = "ChestUI_Panel";
inline constexpr std::string_view kGameOverPanel = "GameOver_Panel";
inline constexpr std::string_view kBlackPanel = "Black_Panel";

class IBattlePanels {
public:
    virtual ~IBattlePanels() = default;

    virtual void OpenPanel(std::string_view name) = 0;
    virtual void ClosePanel(std::string_view name) = 0;

protected:
    IBattlePanels() = default;
    IBattlePanels(const IBattlePanels&) = default;
    IBattlePanels& operator=(const IBattlePanels&) = default;
};

}  // namespace wg
