#pragma once
// "Prop_Panel", the props page: every prop sorted by numeric id with its level
// pips, the first selected. The detail shows the selected prop's icon, name,
// description, level, what it gives now and at the next level, and the
// upgrade button labelled with the price a tap takes; at the top level the
// button gives way to a note. The reset button refunds every recorded coin
// after a confirmation. Any level change refreshes the whole page, since
// every upgrade raises every price.
//
// Template layout (below the root): List/Viewport/Content holds the inactive
// item template List/Viewport/Content/ItemTemplate (an LvItem); Info/Icon,
// Info/Name, Info/Level, Info/Desc, Info/Effect, Info/UpgradeBtn with its
// label Info/UpgradeBtn/Price, Info/MaxTip; ResetBtn.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "ui/UIBase.h"

namespace wg {

class LvItem;

inline constexpr std::string_view kPropPanel = "Prop_Panel";

class UIProp : public UIBase {
public:
    void OnOpen(const std::any& uiData) override;

    const std::string& selectedId() const { return selectedId_; }
    // The price on the upgrade button; 0 while it is hidden.
    int shownPrice() const { return shownPrice_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildList();
    void Select(const std::string& propId);
    void Refresh();
    void RefreshInfo();
    void OnUpgradeBtn();
    void OnResetBtn();
    void OnPropUpgrade(const std::string& propId);
    void OnPropAllUpgrade();

    std::vector<eng::Handle<LvItem>> items_;
    std::string selectedId_;
    int shownPrice_ = 0;
    bool built_ = false;
};

}  // namespace wg
