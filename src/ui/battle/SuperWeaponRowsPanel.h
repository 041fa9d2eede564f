#pragma once
// The base of the two panels that offer super weapons in rows (the trial at
// the start of a battle, the super revive): rows cloned from a hidden row
// template, and the line saying how many uses are left. A row's choice
// reaches the panel once; after it, the panel takes no more.
//
// Template layout: Window/LeftCountText, Window/WeaponContent holding the
// hidden row template Row (SuperWeaponTestItem); the rows are Row0, Row1, ...
#include <string>
#include <string_view>
#include <vector>

#include "skill/SuperWeaponTestConfig.h"
#include "ui/UIBase.h"
#include "ui/battle/PanelRows.h"

namespace wg {

class SuperWeaponRowsPanel : public UIBase {
public:
    // What the rows offer, in row order.
    const std::vector<SuperWeaponItemConfig>& items() const { return items_; }

protected:
    void ShowRows(const std::vector<SuperWeaponItemConfig>& items, std::string_view btnText);
    void ShowLeftCount(std::string text);
    // Runs only while the panel is open; the subclass closes it.
    virtual void OnRowChosen(const std::string& skillId, bool watchedAd) = 0;

private:
    PanelRows rows_;
    std::vector<SuperWeaponItemConfig> items_;
};

}  // namespace wg
